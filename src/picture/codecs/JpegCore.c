/*
 * Decodes JPEG data held in memory through libjpeg, behind an opaque handle, and reports failure
 * as 0 or NULL. The header is read once per handle and must come before any decode; the stop check
 * and the CMYK choice are stored in the handle and take effect in the decodes that follow. The
 * functions that read or decode arm the handle's jump buffer first, and the callbacks libjpeg
 * calls jump back to it to give up. The scaled decodes share one step that sets scale and output
 * colours.
 */
#include "JpegCore.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <jpeglib.h>
#include <jerror.h>

/* The callbacks get only libjpeg's own struct and find this one through its client_data. cinfo
   also points at err and progress in here, so a handle must not be copied or moved. */
struct sdv_jpeg {
    struct jpeg_decompress_struct cinfo;
    struct jpeg_error_mgr err;
    struct jpeg_progress_mgr progress;
    /* Good only while the function that last called setjmp on it is running, which is why each
       reading or decoding function arms it anew. */
    jmp_buf escape;
    unsigned max_scans;
    long long max_memory;
    int (*should_stop)(void* context);
    void* stop_context;
    int created;
    int header_read;
    int is_cmyk;
    int inverted_cmyk;
    int keep_cmyk;
    /* Allocated by libjpeg with malloc and freed with the handle; the header's icc pointer borrows
       it. */
    JOCTET* icc;
};

/* libjpeg requires its error_exit never to return. The jump makes the armed setjmp return 1, and
   that function then reports failure. */
static void on_error(j_common_ptr cinfo)
{
    struct sdv_jpeg* jpeg = (struct sdv_jpeg*)cinfo->client_data;
    longjmp(jpeg->escape, 1);
}

/* A file that ends before its image data does is damaged: it fails like any other broken file,
   rather than showing a grey remainder. Other warnings (stray bytes, a corrupt block, which many
   cameras write) are not printed, and the picture shows what it holds. */
static void on_message(j_common_ptr cinfo, int level)
{
    /* Warnings have level -1; 0 and above are trace messages. */
    if (level >= 0)
        return;
    /* At the end of the data libjpeg's memory source gives this warning and supplies a made-up end
       marker, so without the jump decoding would carry on as if the file were whole. */
    if (cinfo->err->msg_code == JWRN_JPEG_EOF)
        on_error(cinfo);
    cinfo->err->num_warnings++;
}

/* libjpeg calls this before each row it hands out and after each step of reading the whole
   of a multi-scan file: the places where a decode can be given up. */
static void on_progress(j_common_ptr cinfo)
{
    struct sdv_jpeg* jpeg = (struct sdv_jpeg*)cinfo->client_data;
    if (jpeg->should_stop && jpeg->should_stop(jpeg->stop_context))
        longjmp(jpeg->escape, 1);
    if (cinfo->is_decompressor) {
        j_decompress_ptr d = (j_decompress_ptr)cinfo;
        /* Each scan can pass over the whole image again, so a small file with very many scans
           could take very long. With max_scans at 256, scan 257 ends the decode. */
        if (d->input_scan_number > 0 && (unsigned)d->input_scan_number > jpeg->max_scans)
            longjmp(jpeg->escape, 1);
    }
}

sdv_jpeg* sdv_jpeg_create(unsigned max_scans, long long max_memory)
{
    struct sdv_jpeg* volatile jpeg = (struct sdv_jpeg*)calloc(1, sizeof(struct sdv_jpeg));
    if (!jpeg)
        return NULL;
    jpeg->max_scans = max_scans;
    jpeg->max_memory = max_memory;
    jpeg->cinfo.err = jpeg_std_error(&jpeg->err);
    jpeg->err.error_exit = on_error;
    jpeg->err.emit_message = on_message;
    /* Set with the error handlers before jpeg_create_decompress, which can itself fail and call
       on_error; it keeps err and client_data when it clears the rest of cinfo. */
    jpeg->cinfo.client_data = jpeg;
    if (setjmp(jpeg->escape)) {
        free(jpeg);
        return NULL;
    }
    jpeg_create_decompress(&jpeg->cinfo);
    jpeg->created = 1;
    jpeg->cinfo.mem->max_memory_to_use = (long)max_memory;
    jpeg->progress.progress_monitor = on_progress;
    /* Has to follow the creation, which would have cleared this pointer. */
    jpeg->cinfo.progress = &jpeg->progress;
    return jpeg;
}

void sdv_jpeg_destroy(sdv_jpeg* jpeg)
{
    if (!jpeg)
        return;
    if (jpeg->created)
        jpeg_destroy_decompress(&jpeg->cinfo);
    free(jpeg->icc);
    free(jpeg);
}

/* The context is kept as a bare pointer and must stay valid for as long as decodes run on the
   handle. */
void sdv_jpeg_set_stop(sdv_jpeg* jpeg, int (*should_stop)(void* context), void* context)
{
    jpeg->should_stop = should_stop;
    jpeg->stop_context = context;
}

int sdv_jpeg_read_header(sdv_jpeg* jpeg, const unsigned char* data, size_t size, sdv_jpeg_header* header)
{
    struct jpeg_decompress_struct* cinfo = &jpeg->cinfo;
    jpeg_saved_marker_ptr marker;
    long long coefficients = 0;
    int c;

    memset(header, 0, sizeof *header);
    /* The upper bound keeps the cast to unsigned long exact even where that type has 32 bits. */
    if (jpeg->header_read || size == 0 || size > (size_t)0x7fffffff)
        return 0;
    if (setjmp(jpeg->escape))
        return 0;
    jpeg_mem_src(cinfo, data, (unsigned long)size);
    /* Asked for before the header is read, because libjpeg drops the content of application
       markers it was not told to save. APP1 carries Exif, APP2 the ICC profile. */
    jpeg_save_markers(cinfo, JPEG_APP0 + 1, 0xffff);
    jpeg_save_markers(cinfo, JPEG_APP0 + 2, 0xffff);
    if (jpeg_read_header(cinfo, TRUE) != JPEG_HEADER_OK)
        return 0;
    jpeg->header_read = 1;

    header->width = (int)cinfo->image_width;
    header->height = (int)cinfo->image_height;
    header->progressive = cinfo->progressive_mode ? 1 : 0;
    header->arithmetic = cinfo->arith_code ? 1 : 0;
    switch (cinfo->jpeg_color_space) {
    case JCS_GRAYSCALE:
        header->colors = SDV_JPEG_GRAY;
        break;
    case JCS_CMYK:
    case JCS_YCCK:
        header->colors = SDV_JPEG_COLOR;
        jpeg->is_cmyk = 1;
        /* Adobe's applications write CMYK with every value inverted and mark it with their APP14. */
        jpeg->inverted_cmyk = cinfo->saw_Adobe_marker ? 1 : 0;
        header->cmyk = 1;
        header->inverted_cmyk = jpeg->inverted_cmyk;
        break;
    default:
        header->colors = SDV_JPEG_COLOR;
        break;
    }
    for (marker = cinfo->marker_list; marker; marker = marker->next) {
        /* APP1 is also used for XMP, so the prefix is compared, and the first Exif block wins. The
           pointer leads into libjpeg's memory and is valid only until the handle is destroyed. */
        if (marker->marker == JPEG_APP0 + 1 && marker->data_length >= 6 && memcmp(marker->data, "Exif\0\0", 6) == 0) {
            header->exif = marker->data;
            header->exif_size = marker->data_length;
            break;
        }
    }
    {
        unsigned int icc_size = 0;
        /* Joins a profile split over several APP2 markers into one block. */
        if (jpeg_read_icc_profile(cinfo, &jpeg->icc, &icc_size)) {
            header->icc = jpeg->icc;
            header->icc_size = icc_size;
        }
    }
    for (c = 0; c < cinfo->num_components; ++c) {
        const jpeg_component_info* comp = &cinfo->comp_info[c];
        header->blocks += (long long)comp->width_in_blocks * comp->height_in_blocks;
        /* libjpeg rounds its coefficient arrays up to whole sampling units, so a margin is added
           on each side. A 640x480 gray image with sampling factors of 1 has 80 x 60 blocks,
           counted as 81 x 61 = 4941, or 632448 bytes at 64 two-byte coefficients each. */
        coefficients += ((long long)comp->width_in_blocks + cinfo->max_h_samp_factor)
                        * ((long long)comp->height_in_blocks + cinfo->max_v_samp_factor);
    }
    header->coefficient_bytes = coefficients * DCTSIZE2 * (long long)sizeof(JCOEF);
    return 1;
}

/* Only fills in fields, which count once the output size is calculated or decompression starts.
   Fails when no header was read. */
static int prepare(sdv_jpeg* jpeg, int scale_num)
{
    struct jpeg_decompress_struct* cinfo = &jpeg->cinfo;
    if (!jpeg->header_read || scale_num < 1 || scale_num > 8)
        return 0;
    /* libjpeg rounds the scaled size up: 1001 pixels at 4/8 become 501. */
    cinfo->scale_num = (unsigned)scale_num;
    cinfo->scale_denom = 8;
    cinfo->dct_method = JDCT_ISLOW;
    cinfo->do_fancy_upsampling = TRUE;
    if (cinfo->jpeg_color_space == JCS_GRAYSCALE) {
        cinfo->out_color_space = JCS_GRAYSCALE;
    } else if (jpeg->is_cmyk) {
        /* libjpeg turns YCCK into CMYK but has no conversion from CMYK to RGB, so that is left to
           cmyk_to_rgb32. */
        cinfo->out_color_space = JCS_CMYK;
    } else {
        /* 32-bit 0xffRRGGBB words in memory order, as QImage::Format_RGB32 keeps them. */
        const unsigned one = 1;
        cinfo->out_color_space = (*(const unsigned char*)&one == 1) ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    }
    return 1;
}

int sdv_jpeg_output_size(sdv_jpeg* jpeg, int scale_num, int* width, int* height)
{
    if (setjmp(jpeg->escape))
        return 0;
    if (!prepare(jpeg, scale_num))
        return 0;
    jpeg_calc_output_dimensions(&jpeg->cinfo);
    *width = (int)jpeg->cinfo.output_width;
    *height = (int)jpeg->cinfo.output_height;
    return 1;
}

static void cmyk_to_rgb32(unsigned char* row, JDIMENSION width, int inverted)
{
    const unsigned one = 1;
    const int little = *(const unsigned char*)&one == 1;
    JDIMENSION x;
    for (x = 0; x < width; ++x) {
        unsigned char* p = row + 4 * (size_t)x;
        /* All four values are read first because the pixel is overwritten in place. */
        unsigned c = p[0], m = p[1], y = p[2], k = p[3];
        unsigned r, g, b;
        /* Brings both kinds to the inverted form. A stored C and K of 0, no ink, become 255 each,
           and red is (65025 + 127) / 255 = 255. */
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        /* Inverted values are the ink left out: red = (255 - C) * (255 - K) / 255. */
        r = (c * k + 127) / 255;
        g = (m * k + 127) / 255;
        b = (y * k + 127) / 255;
        if (little) {
            p[0] = (unsigned char)b;
            p[1] = (unsigned char)g;
            p[2] = (unsigned char)r;
            p[3] = 0xff;
        } else {
            p[0] = 0xff;
            p[1] = (unsigned char)r;
            p[2] = (unsigned char)g;
            p[3] = (unsigned char)b;
        }
    }
}

void sdv_jpeg_keep_cmyk(sdv_jpeg* jpeg, int keep)
{
    jpeg->keep_cmyk = keep;
}

/* On failure the rows decoded so far stay in `pixels`, so the caller must go by the return value. */
int sdv_jpeg_decode(sdv_jpeg* jpeg, int scale_num, unsigned char* pixels, size_t stride)
{
    struct jpeg_decompress_struct* cinfo = &jpeg->cinfo;
    if (setjmp(jpeg->escape))
        return 0;
    if (!prepare(jpeg, scale_num))
        return 0;
    if (!jpeg_start_decompress(cinfo))
        return 0;
    while (cinfo->output_scanline < cinfo->output_height) {
        /* The address is worked out before the read, which advances output_scanline. */
        unsigned char* row = pixels + (size_t)cinfo->output_scanline * stride;
        JSAMPROW rows[1];
        rows[0] = row;
        if (jpeg_read_scanlines(cinfo, rows, 1) != 1)
            return 0;
        if (jpeg->is_cmyk && !jpeg->keep_cmyk)
            cmyk_to_rgb32(row, cinfo->output_width, jpeg->inverted_cmyk);
    }
    jpeg_finish_decompress(cinfo);
    return 1;
}

/* The coefficients stay inside libjpeg; the caller learns only whether reading them worked. */
int sdv_jpeg_read_coefficients(sdv_jpeg* jpeg)
{
    if (!jpeg->header_read)
        return 0;
    if (setjmp(jpeg->escape))
        return 0;
    if (!jpeg_read_coefficients(&jpeg->cinfo))
        return 0;
    jpeg_finish_decompress(&jpeg->cinfo);
    return 1;
}

/* The row needs output width bytes for gray and four times that for colour. A CMYK file leaves its
   CMYK bytes there, as no conversion follows. */
int sdv_jpeg_skip_to_last_row(sdv_jpeg* jpeg, int scale_num, unsigned char* row)
{
    struct jpeg_decompress_struct* cinfo = &jpeg->cinfo;
    JSAMPROW rows[1];
    if (setjmp(jpeg->escape))
        return 0;
    if (!prepare(jpeg, scale_num))
        return 0;
    if (!jpeg_start_decompress(cinfo))
        return 0;
    if (cinfo->output_height > 1)
        jpeg_skip_scanlines(cinfo, cinfo->output_height - 1);
    rows[0] = row;
    if (jpeg_read_scanlines(cinfo, rows, 1) != 1)
        return 0;
    jpeg_finish_decompress(cinfo);
    return 1;
}
