/* Thin C layer over libjpeg. libjpeg reports fatal errors by longjmp; keeping every setjmp in
   this C file means the jump never crosses a C++ frame or skips a destructor. */
#pragma once

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct sdv_jpeg sdv_jpeg;

enum sdv_jpeg_colors { SDV_JPEG_GRAY = 0, SDV_JPEG_COLOR = 1 };

typedef struct sdv_jpeg_header {
    int width;                     /* as stored, before any EXIF orientation */
    int height;
    int colors;                    /* sdv_jpeg_colors: output is 8-bit gray or 32-bit 0xffRRGGBB */
    int progressive;
    const unsigned char* exif;     /* APP1 payload starting with "Exif\0\0", or NULL */
    size_t exif_size;
    const unsigned char* icc;      /* the ICC profile of the APP2 markers, whole, or NULL */
    size_t icc_size;
    long long coefficient_bytes;   /* memory a multi-scan decode keeps for the whole image */
    long long blocks;              /* 8x8 blocks of all components, the entropy decoder's work */
    int arithmetic;                /* arithmetic-coded rather than Huffman-coded */
    int cmyk;                      /* CMYK or YCCK in the file */
    int inverted_cmyk;             /* ... with every value inverted, as Adobe's applications write it */
} sdv_jpeg_header;

sdv_jpeg* sdv_jpeg_create(unsigned max_scans, long long max_memory);
void sdv_jpeg_destroy(sdv_jpeg* jpeg);

/* From then on, decoding asks should_stop(context) between rows and between the steps of
   reading a multi-scan file, and fails as soon as it answers non-zero. */
void sdv_jpeg_set_stop(sdv_jpeg* jpeg, int (*should_stop)(void* context), void* context);

/* Reads the markers up to the first scan. Returns 1 on success. The data must outlive the handle. */
int sdv_jpeg_read_header(sdv_jpeg* jpeg, const unsigned char* data, size_t size, sdv_jpeg_header* header);

/* Output size at scale scale_num/8 (1..8). Returns 1 on success. */
int sdv_jpeg_output_size(sdv_jpeg* jpeg, int scale_num, int* width, int* height);

/* From then on a CMYK file decodes to its CMYK bytes (C, M, Y, K in memory, as stored: inverted
   where the header says so) instead of 0xffRRGGBB, for a converter that knows its inks. */
void sdv_jpeg_keep_cmyk(sdv_jpeg* jpeg, int keep);

/* Decodes at scale scale_num/8 into rows of stride bytes (width bytes for gray, width * 4 for color).
   A partly corrupt stream decodes what it holds; a truncated one fails. Returns 1 on success. */
int sdv_jpeg_decode(sdv_jpeg* jpeg, int scale_num, unsigned char* pixels, size_t stride);

/* Entropy decoding only (all DCT coefficients, no inverse DCT or colour conversion). */
int sdv_jpeg_read_coefficients(sdv_jpeg* jpeg);

/* The least a decode at scale_num/8 can do (benchmarks): every row but the last skipped, which
   libjpeg does by entropy decoding alone, then the last row read, into a buffer of one row. */
int sdv_jpeg_skip_to_last_row(sdv_jpeg* jpeg, int scale_num, unsigned char* row);

#ifdef __cplusplus
}
#endif
