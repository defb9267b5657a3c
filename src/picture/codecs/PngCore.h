/* Thin C layer over libpng. libpng reports fatal errors by longjmp; keeping every setjmp in
   this C file means the jump never crosses a C++ frame or skips a destructor. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct sdv_png sdv_png;

typedef struct sdv_png_info {
    unsigned width;
    unsigned height;
    int interlaced;                /* Adam7: the rows only come whole after the last pass */
    unsigned long long raw_bytes;  /* the filtered rows as stored, before compression */
    const unsigned char* icc;      /* iCCP, decompressed, or NULL */
    size_t icc_size;
    int srgb;                      /* an sRGB chunk */
    double gamma;                  /* gAMA: the file gamma (0.45455 for 1/2.2), 0 when absent */
    int has_chromaticities;        /* cHRM */
    double white_x, white_y, red_x, red_y, green_x, green_y, blue_x, blue_y;
    const unsigned char* exif;     /* eXIf payload: a bare TIFF structure, or NULL */
    size_t exif_size;
} sdv_png_info;

/* The data must outlive the handle. NULL when out of memory. */
sdv_png* sdv_png_create(const unsigned char* data, size_t size, size_t max_chunk_bytes);
void sdv_png_destroy(sdv_png* png);

/* Reads the chunks up to the image data and sets the output to 8-bit B, G, R, A bytes
   (straight alpha; 0xff where the file has none). Returns 1 on success. */
int sdv_png_read_info(sdv_png* png, sdv_png_info* info);

typedef void (*sdv_png_row_fn)(void* context, const unsigned char* row);

/* Decodes every row and hands each, top to bottom, to row_fn. buffer holds one row of
   width * 4 bytes, or all height rows one after another for an interlaced file.
   Returns 1 on success; a damaged or truncated file fails. */
int sdv_png_decode(sdv_png* png, unsigned char* buffer, sdv_png_row_fn row_fn, void* context);

#ifdef __cplusplus
}
#endif
