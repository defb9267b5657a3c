/*
 * Decodes a PNG held in memory into rows of four bytes a pixel, with libpng pulling its input
 * through a read callback. A handle is created, its info read once, its rows decoded, and then it
 * is destroyed; decoding refuses a handle whose info was not read. A fatal libpng error lands in
 * the setjmp of the reading function that is running, which then returns 0.
 */
#include "PngCore.h"

#include <png.h>
#include <setjmp.h>
#include <stdlib.h>
#include <string.h>

struct sdv_png {
    png_structp png;
    png_infop info;
    const unsigned char* data;
    size_t size;
    /* Offset of the next unread byte, never above size. */
    size_t at;
    int info_read;
};

static void on_error(png_structp png, png_const_charp message)
{
    (void)message;
    /* libpng requires its error handler not to return. */
    png_longjmp(png, 1);
}

static void on_warning(png_structp png, png_const_charp message)
{
    (void)png;
    (void)message;
}

static void read_bytes(png_structp png, png_bytep out, size_t count)
{
    struct sdv_png* self = (struct sdv_png*)png_get_io_ptr(png);
    /* Compared with what is left, as at + count could wrap: with size 100 and at 96, a request for
       8 fails since only 4 remain. */
    if (count > self->size - self->at)
        png_error(png, "truncated");
    memcpy(out, self->data + self->at, count);
    self->at += count;
}

sdv_png* sdv_png_create(const unsigned char* data, size_t size, size_t max_chunk_bytes)
{
    /* Zeroed, so that destroying a half-built handle finds null pointers. */
    struct sdv_png* self = (struct sdv_png*)calloc(1, sizeof(struct sdv_png));
    if (!self)
        return NULL;
    self->data = data;
    self->size = size;
    self->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, NULL, on_error, on_warning);
    if (self->png)
        self->info = png_create_info_struct(self->png);
    if (!self->png || !self->info) {
        sdv_png_destroy(self);
        return NULL;
    }
    png_set_read_fn(self->png, self, read_bytes);
    /* A text or profile chunk may not inflate past this, and no chunk is kept in memory whole. */
    png_set_chunk_malloc_max(self->png, max_chunk_bytes);
    png_set_chunk_cache_max(self->png, 1000);
    return self;
}

void sdv_png_destroy(sdv_png* self)
{
    if (!self)
        return;
    if (self->png)
        png_destroy_read_struct(&self->png, self->info ? &self->info : NULL, NULL);
    free(self);
}

int sdv_png_read_info(sdv_png* self, sdv_png_info* out)
{
    png_structp png = self->png;
    png_infop info = self->info;
    png_charp icc_name = NULL;
    png_bytep icc = NULL;
    png_uint_32 icc_size = 0;
    png_bytep exif = NULL;
    png_uint_32 exif_size = 0;
    int compression = 0, intent = 0, color_type, bit_depth;
    double gamma = 0;

    memset(out, 0, sizeof *out);
    /* A second call fails and leaves the output zeroed. */
    if (self->info_read)
        return 0;
    if (setjmp(png_jmpbuf(png)))
        return 0;
    png_read_info(png, info);
    self->info_read = 1;

    out->width = png_get_image_width(png, info);
    out->height = png_get_image_height(png, info);
    out->interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    if (png_get_iCCP(png, info, &icc_name, &compression, &icc, &icc_size) && icc && icc_size > 0) {
        /* Borrowed from libpng's info struct, as the EXIF bytes are: valid only until the handle
           is destroyed. */
        out->icc = icc;
        out->icc_size = icc_size;
    }
    out->srgb = png_get_sRGB(png, info, &intent) != 0;
    if (png_get_gAMA(png, info, &gamma))
        out->gamma = gamma;
    if (png_get_cHRM(png, info, &out->white_x, &out->white_y, &out->red_x, &out->red_y, &out->green_x,
                     &out->green_y, &out->blue_x, &out->blue_y))
        out->has_chromaticities = 1;
    if (png_get_eXIf_1(png, info, &exif_size, &exif) && exif && exif_size > 0) {
        out->exif = exif;
        out->exif_size = exif_size;
    }

    /* Taken before the transforms below change the row size. Each row has one filter byte: 10 RGB
       pixels of 8 bits over 5 rows give (30 + 1) * 5 = 155. */
    out->raw_bytes = ((unsigned long long)png_get_rowbytes(png, info) + 1) * out->height;
    color_type = png_get_color_type(png, info);
    bit_depth = png_get_bit_depth(png, info);
    /* Turns palette entries into RGB, widens small grey samples to 8 bits and makes transparency
       an alpha channel. */
    png_set_expand(png);
    if (bit_depth == 16)
        png_set_scale_16(png);
    if (color_type == PNG_COLOR_TYPE_GRAY || color_type == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    /* Adds a byte only to pixels still without alpha. */
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_bgr(png);
    if (out->interlaced)
        png_set_interlace_handling(png);
    png_read_update_info(png, info);
    /* The decoder's stride and the caller's buffer rely on exactly four bytes a pixel. */
    if (png_get_rowbytes(png, info) != (size_t)out->width * 4)
        return 0;
    return 1;
}

int sdv_png_decode(sdv_png* self, unsigned char* buffer, sdv_png_row_fn row_fn, void* context)
{
    png_structp png = self->png;
    png_uint_32 width, height, y;
    size_t stride;
    /* Changed after setjmp and read after a jump: without volatile its value there would be
       indeterminate. */
    png_bytepp volatile rows = NULL;
    if (!self->info_read)
        return 0;
    width = png_get_image_width(png, self->info);
    height = png_get_image_height(png, self->info);
    stride = (size_t)width * 4;
    if (setjmp(png_jmpbuf(png))) {
        free(rows);
        return 0;
    }
    if (png_get_interlace_type(png, self->info) != PNG_INTERLACE_NONE) {
        rows = (png_bytepp)malloc(sizeof(png_bytep) * height);
        if (!rows)
            return 0;
        for (y = 0; y < height; ++y)
            rows[y] = buffer + y * stride;
        png_read_image(png, rows);
        free(rows);
        rows = NULL;
        /* Handed out only once all passes succeeded, whereas the branch below may have delivered
           rows before it fails. */
        for (y = 0; y < height; ++y)
            row_fn(context, buffer + y * stride);
    } else {
        for (y = 0; y < height; ++y) {
            /* Each read overwrites the same buffer, so row_fn must use or copy the row before
               returning. */
            png_read_row(png, buffer, NULL);
            row_fn(context, buffer);
        }
    }
    return 1;
}
