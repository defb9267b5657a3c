/*
 * Encodes a QImage as PNG, WebP, TIFF, HEIF or JPEG XL and returns the file as bytes, and builds
 * small ICC profiles to embed in them. The writers share no state: each makes its codec's objects,
 * feeds them the pixels and releases them before it returns. Profiles made with lcms2 travel as
 * plain bytes in Extras. Orientation goes into PNG and WebP as the TIFF block from
 * exifOrientation(), and into the other formats through a field or option of their own library.
 * Pixels are never turned here, only labelled.
 */
#include "PictureWriters.h"

#include <QBuffer>
#include <QColorSpace>
#include <QTemporaryFile>
#include <QtEndian>

#include <jxl/encode.h>
#include <lcms2.h>
#include <libheif/heif.h>
#include <tiffio.h>
#include <webp/encode.h>
#include <webp/mux.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <vector>

namespace picture_writers {

namespace {

// The profile's bytes; the profile is closed. Empty for a null profile or one that cannot be saved.
QByteArray savedAndClosed(cmsHPROFILE profile)
{
    cmsUInt32Number size = 0;
    QByteArray bytes;
    // Called with no buffer, lcms2 only reports the size needed; the second call fills a buffer of
    // that size.
    if (profile && cmsSaveProfileToMem(profile, nullptr, &size)) {
        bytes.resize(qsizetype(size));
        cmsSaveProfileToMem(profile, bytes.data(), &size);
    }
    if (profile)
        cmsCloseProfile(profile);
    return bytes;
}

// One PNG chunk: length, type, payload, checksum. The length counts the payload alone, while the
// CRC covers type and payload together; both are big-endian.
QByteArray chunk(const QByteArray& type, const QByteArray& payload)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(quint32(payload.size()), bytes.data());
    const QByteArray body = type + payload;
    bytes += body;
    QByteArray crc(4, '\0');
    qToBigEndian<quint32>(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))), crc.data());
    return bytes + crc;
}

QByteArray deflated(const QByteArray& data)
{
    // compressBound() gives the worst case, so the output fits; compress() then sets size to the
    // length really used, and the rest is cut off.
    uLongf size = compressBound(uLong(data.size()));
    QByteArray out(qsizetype(size), '\0');
    if (compress(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                 uLong(data.size())) != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

// Copies the bytes out and frees libwebp's buffer, so data must own its memory and is empty
// afterwards.
QByteArray fromWebPData(WebPData& data)
{
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), qsizetype(data.size));
    WebPDataClear(&data);
    return bytes;
}

// The callback libheif writes a finished file through; userdata is the QByteArray that collects
// it. Appending keeps the result whole if the data comes in several pieces.
heif_error writeToBytes(heif_context*, const void* data, size_t size, void* userdata)
{
    static_cast<QByteArray*>(userdata)->append(static_cast<const char*>(data), qsizetype(size));
    return {heif_error_Ok, heif_suberror_Unspecified, "ok"};
}

} // namespace

QByteArray exifOrientation(int orientation)
{
    // Little-endian mark, the number 42, and the offset 8 at which the directory starts. The
    // length is given because the literal holds zero bytes.
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    // An entry count, one 12-byte entry and the offset of the next directory, left zero for none:
    // 18 bytes, 26 with the header.
    QByteArray ifd(2 + 12 + 4, '\0');
    qToLittleEndian<quint16>(1, ifd.data());
    // The entry is tag 0x0112 (orientation), type 3 (16-bit), count 1. So short a value sits in
    // the entry itself, in the first two of its last four bytes.
    qToLittleEndian<quint16>(0x0112, ifd.data() + 2);
    qToLittleEndian<quint16>(3, ifd.data() + 4);
    qToLittleEndian<quint32>(1, ifd.data() + 6);
    qToLittleEndian<quint16>(quint16(orientation), ifd.data() + 10);
    return tiff + ifd;
}

QByteArray swappedPrimariesProfile()
{
    const cmsCIExyY white{0.3127, 0.3290, 1.0};
    // lcms2 takes these in the order red, green, blue; green's coordinates stand first and red's
    // second, which is the swap.
    const cmsCIExyYTRIPLE primaries{{0.30, 0.60, 1.0}, {0.64, 0.33, 1.0}, {0.15, 0.06, 1.0}};
    // Type 4 is a power curve with a straight foot: (a x + b) ^ 2.4 from 0.04045 upwards, x /
    // 12.92 below it.
    const double parameters[] = {2.4, 1.0 / 1.055, 0.055 / 1.055, 1.0 / 12.92, 0.04045};
    cmsToneCurve* curve = cmsBuildParametricToneCurve(nullptr, 4, parameters);
    // One curve serves all three channels. The profile stores copies, so it is freed once, before
    // the profile is saved.
    cmsToneCurve* curves[3] = {curve, curve, curve};
    cmsHPROFILE profile = cmsCreateRGBProfile(&white, &primaries, curves);
    cmsFreeToneCurve(curve);
    return savedAndClosed(profile);
}

QByteArray linearGreyProfile()
{
    // Gamma 1.0 is a straight line, so the stored values are the light itself.
    cmsToneCurve* linear = cmsBuildGamma(nullptr, 1.0);
    cmsHPROFILE profile = cmsCreateGrayProfile(cmsD50_xyY(), linear);
    cmsFreeToneCurve(linear);
    return savedAndClosed(profile);
}

namespace {

// sRGB to the profile connection space, for the ink profile's table.
cmsInt32Number swappedInks(const cmsUInt16Number in[], cmsUInt16Number out[], void* toLab)
{
    // Called for each node of the table, with ink amounts from 0 to 65535 scaled here to 0..1.
    const double c = in[0] / 65535.0, m = in[1] / 65535.0, y = in[2] / 65535.0, k = in[3] / 65535.0;
    // Red is held back by magenta and green by cyan, the reverse of real inks. Cyan alone (1, 0,
    // 0, 0) gives red 1, green 0, blue 1, which is magenta.
    const double rgb[3] = {(1 - m) * (1 - k), (1 - c) * (1 - k), (1 - y) * (1 - k)};
    cmsCIELab lab;
    cmsDoTransform(toLab, rgb, &lab, 1);
    // The 16-bit Lab encoding of version 4 profiles, which matches the version set on the profile
    // that holds the table.
    cmsFloat2LabEncoded(out, &lab);
    return TRUE;
}

} // namespace

QByteArray swappedInksCmykProfile()
{
    cmsHPROFILE srgb = cmsCreate_sRGBProfile();
    cmsHPROFILE labProfile = cmsCreateLab4Profile(nullptr);
    // Needed only while the table is sampled; it turns the RGB worked out in swappedInks() into
    // Lab.
    cmsHTRANSFORM toLab = cmsCreateTransform(srgb, TYPE_RGB_DBL, labProfile, TYPE_Lab_DBL, INTENT_RELATIVE_COLORIMETRIC, 0);
    cmsHPROFILE profile = cmsCreateProfilePlaceholder(nullptr);
    cmsSetProfileVersion(profile, 4.3);
    cmsSetDeviceClass(profile, cmsSigOutputClass);
    cmsSetColorSpace(profile, cmsSigCmykData);
    cmsSetPCS(profile, cmsSigLabData);
    cmsPipeline* pipeline = cmsPipelineAlloc(nullptr, 4, 3);
    // Five nodes along each of four inks, with three Lab values at each: 5 x 5 x 5 x 5 = 625
    // nodes, and readers interpolate between them.
    cmsStage* table = cmsStageAllocCLut16bit(nullptr, 5, 4, 3, nullptr);
    cmsStageSampleCLut16bit(table, swappedInks, toLab, 0);
    // An A-to-B table is curves, grid, curves: the curves here change nothing.
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, nullptr));
    // The pipeline owns a stage once it is inserted, so the table is not freed by itself.
    cmsPipelineInsertStage(pipeline, cmsAT_END, table);
    cmsPipelineInsertStage(pipeline, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, nullptr));
    // Only the way from inks to Lab is written, so the profile can describe a source picture but
    // not a printing target.
    cmsWriteTag(profile, cmsSigAToB0Tag, pipeline);
    cmsWriteTag(profile, cmsSigMediaWhitePointTag, cmsD50_XYZ());
    const QByteArray bytes = savedAndClosed(profile);
    // cmsWriteTag() put a copy in the profile, so the pipeline and its stages still have to be
    // freed here.
    cmsPipelineFree(pipeline);
    cmsDeleteTransform(toLab);
    cmsCloseProfile(labProfile);
    cmsCloseProfile(srgb);
    return bytes;
}

QByteArray withPngChunks(const QByteArray& png, const QList<QPair<QByteArray, QByteArray>>& chunks)
{
    // Signature 8, then the IHDR chunk: length 4, type 4, payload 13, checksum 4. That makes 33
    // bytes, and chunks put there come before the pixel data, as iCCP must.
    constexpr qsizetype kAfterHeader = 8 + 4 + 4 + 13 + 4;
    QByteArray out = png.left(kAfterHeader);
    for (const auto& [type, payload] : chunks)
        out += chunk(type, payload);
    return out + png.mid(kAfterHeader);
}

QByteArray png(const QImage& image, const Extras& extras)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A copy, so that clearing the colour space leaves the caller's image alone.
    QImage plain = image;
    plain.setColorSpace(QColorSpace()); // no profile of Qt's own
    if (!plain.save(&buffer, "PNG"))
        return {};
    QList<QPair<QByteArray, QByteArray>> chunks;
    // An iCCP payload is a name, its closing zero, a zero for the deflate method, then the
    // compressed profile. The explicit 6 keeps both zeros.
    if (!extras.icc.isEmpty())
        chunks.append({"iCCP", QByteArray("test\0\0", 6) + deflated(extras.icc)});
    // Orientation 1 means upright, the same as saying nothing, so no chunk is written for it.
    if (extras.orientation != 1)
        chunks.append({"eXIf", exifOrientation(extras.orientation)});
    return withPngChunks(bytes, chunks);
}

QByteArray webp(const QImage& image, const Extras& extras, bool lossless)
{
    // On a little-endian machine Format_ARGB32 lies in memory as blue, green, red, alpha, the
    // order the BGRA encoders read.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    uint8_t* encoded = nullptr;
    const size_t size = lossless
                            ? WebPEncodeLosslessBGRA(argb.constBits(), argb.width(), argb.height(), int(argb.bytesPerLine()), &encoded)
                            : WebPEncodeBGRA(argb.constBits(), argb.width(), argb.height(), int(argb.bytesPerLine()), 90, &encoded);
    if (size == 0)
        return {};
    const QByteArray plain(reinterpret_cast<const char*>(encoded), qsizetype(size));
    WebPFree(encoded);
    // With nothing to add, the encoder's own output is already a complete file; the mux is needed
    // only to wrap a profile or orientation around it.
    if (extras.icc.isEmpty() && extras.orientation == 1)
        return plain;
    WebPMux* mux = WebPMuxNew();
    // These WebPData only point into the byte arrays, which must outlive them; the 1 passed to the
    // mux calls makes it take copies.
    const WebPData bitstream{reinterpret_cast<const uint8_t*>(plain.constData()), std::size_t(plain.size())};
    const QByteArray exif = exifOrientation(extras.orientation);
    const WebPData icc{reinterpret_cast<const uint8_t*>(extras.icc.constData()), std::size_t(extras.icc.size())};
    const WebPData exifData{reinterpret_cast<const uint8_t*>(exif.constData()), std::size_t(exif.size())};
    WebPData assembled{};
    bool ok = WebPMuxSetImage(mux, &bitstream, 1) == WEBP_MUX_OK;
    if (ok && !extras.icc.isEmpty())
        ok = WebPMuxSetChunk(mux, "ICCP", &icc, 1) == WEBP_MUX_OK;
    if (ok && extras.orientation != 1)
        ok = WebPMuxSetChunk(mux, "EXIF", &exifData, 1) == WEBP_MUX_OK;
    ok = ok && WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK;
    WebPMuxDelete(mux);
    return ok ? fromWebPData(assembled) : QByteArray();
}

QByteArray animatedWebp(const QImage& image)
{
    WebPAnimEncoderOptions options;
    WebPConfig config;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config))
        return {};
    config.lossless = 1;
    WebPAnimEncoder* encoder = WebPAnimEncoderNew(image.width(), image.height(), &options);
    if (!encoder)
        return {};
    // invertPixels() flips the colours and leaves alpha as it is, so both frames are translucent
    // in the same places.
    QImage second = image.convertToFormat(QImage::Format_ARGB32);
    second.invertPixels();
    bool ok = true;
    int timestamp = 0;
    for (const QImage& frame : {image.convertToFormat(QImage::Format_ARGB32), second}) {
        WebPPicture picture;
        WebPPictureInit(&picture);
        picture.use_argb = 1;
        picture.width = frame.width();
        picture.height = frame.height();
        // After a failure the remaining frames are neither imported nor added, but each picture is
        // still initialised and freed.
        ok = ok && WebPPictureImportBGRA(&picture, frame.constBits(), int(frame.bytesPerLine()))
             && WebPAnimEncoderAdd(encoder, &picture, timestamp, &config);
        WebPPictureFree(&picture);
        timestamp += 100;
    }
    WebPData assembled{};
    // The null frame closes the animation. Frames start at 0 and 100 ms, so its timestamp of 200
    // gives the second one 100 ms as well.
    ok = ok && WebPAnimEncoderAdd(encoder, nullptr, timestamp, nullptr) && WebPAnimEncoderAssemble(encoder, &assembled);
    WebPAnimEncoderDelete(encoder);
    return ok ? fromWebPData(assembled) : QByteArray();
}

// Both frames are encoded by webp() as still pictures and then placed on the canvas through the
// mux, which allows a first frame smaller than the canvas; animatedWebp() feeds whole frames to
// the animation encoder instead.
QByteArray animatedWebpPart(const QImage& frame, QSize canvas, QPoint at)
{
    QImage white(canvas, QImage::Format_ARGB32);
    white.fill(Qt::white);
    const QByteArray first = webp(frame), second = webp(white);
    WebPMux* mux = WebPMuxNew();
    bool ok = WebPMuxSetCanvasSize(mux, canvas.width(), canvas.height()) == WEBP_MUX_OK;
    // A white background, and a loop count of 0, which repeats without end.
    WebPMuxAnimParams params{0xFFFFFFFFu, 0};
    ok = ok && WebPMuxSetAnimationParams(mux, &params) == WEBP_MUX_OK;
    const QPoint places[] = {at, QPoint(0, 0)};
    const QByteArray* images[] = {&first, &second};
    for (int i = 0; i < 2 && ok; ++i) {
        WebPMuxFrameInfo info{};
        info.bitstream = {reinterpret_cast<const uint8_t*>(images[i]->constData()), std::size_t(images[i]->size())};
        // The file format stores frame offsets halved, so only even coordinates can be kept
        // exactly.
        info.x_offset = places[i].x();
        info.y_offset = places[i].y();
        info.duration = 100;
        info.id = WEBP_CHUNK_ANMF;
        // The first frame stays on the canvas when its time is up; the second, opaque and full
        // size, then covers it.
        info.dispose_method = WEBP_MUX_DISPOSE_NONE;
        info.blend_method = WEBP_MUX_BLEND;
        ok = WebPMuxPushFrame(mux, &info, 1) == WEBP_MUX_OK;
    }
    WebPData assembled{};
    ok = ok && WebPMuxAssemble(mux, &assembled) == WEBP_MUX_OK;
    WebPMuxDelete(mux);
    return ok ? fromWebPData(assembled) : QByteArray();
}

QByteArray tiff(const QImage& image, const Extras& extras)
{
    // libtiff writes to a named file here, so a temporary one carries the bytes and is removed
    // when this object goes.
    QTemporaryFile file;
    if (!file.open())
        return {};
    // A translucent picture gets an unassociated alpha sample.
    const bool alpha = image.hasAlphaChannel();
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    TIFF* out = TIFFOpen(file.fileName().toLocal8Bit().constData(), "w");
    if (!out)
        return {};
    TIFFSetField(out, TIFFTAG_IMAGEWIDTH, uint32_t(pixels.width()));
    TIFFSetField(out, TIFFTAG_IMAGELENGTH, uint32_t(pixels.height()));
    TIFFSetField(out, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(out, TIFFTAG_SAMPLESPERPIXEL, alpha ? 4 : 3);
    if (alpha) {
        // Unassociated means that the colours are not multiplied by alpha, which is how
        // Format_RGBA8888 holds them.
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(out, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    TIFFSetField(out, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
    TIFFSetField(out, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(out, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE);
    TIFFSetField(out, TIFFTAG_ROWSPERSTRIP, 16);
    TIFFSetField(out, TIFFTAG_ORIENTATION, uint16_t(extras.orientation));
    if (!extras.icc.isEmpty())
        TIFFSetField(out, TIFFTAG_ICCPROFILE, uint32_t(extras.icc.size()), extras.icc.constData());
    bool ok = true;
    for (int y = 0; y < pixels.height() && ok; ++y)
        ok = TIFFWriteScanline(out, const_cast<uchar*>(pixels.constScanLine(y)), uint32_t(y), 0) == 1;
    // Closing writes out what is still buffered and the directory, so it must come before the
    // read. The temporary file's own handle is still at the start and reads the whole file.
    TIFFClose(out);
    return ok ? file.readAll() : QByteArray();
}

QByteArray heif(const QImage& image, bool heic, const Extras& extras, const Nclx* nclx)
{
    // The context frees itself on each return; the encoder, picture, options and handle are plain
    // pointers released by hand below.
    const std::unique_ptr<heif_context, void (*)(heif_context*)> context(heif_context_alloc(), heif_context_free);
    heif_encoder* encoder = nullptr;
    if (!context || heif_context_get_encoder_for_format(context.get(), heic ? heif_compression_HEVC : heif_compression_AV1, &encoder).code
                        != heif_error_Ok)
        return {};
    heif_encoder_set_lossy_quality(encoder, extras.quick ? 80 : 95);
    if (extras.quick) {
        if (heic)
            heif_encoder_set_parameter_string(encoder, "preset", "ultrafast");
        else
            heif_encoder_set_parameter_integer(encoder, "speed", 9);
    }
    if (extras.fullChroma)
        heif_encoder_set_parameter_string(encoder, "chroma", "444");
    // A translucent picture keeps its alpha, which libheif writes as an auxiliary image.
    const bool alpha = image.hasAlphaChannel();
    heif_image* picture = nullptr;
    heif_image_create(image.width(), image.height(), heif_colorspace_RGB,
                      alpha ? heif_chroma_interleaved_RGBA : heif_chroma_interleaved_RGB, &picture);
    heif_image_add_plane(picture, heif_channel_interleaved, image.width(), image.height(), 8);
    int stride = 0;
    uint8_t* plane = heif_image_get_plane(picture, heif_channel_interleaved, &stride);
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // Copied row by row because the two strides may differ: Qt pads rows to four bytes, so five
    // RGB pixels take 15 bytes in a row of 16.
    for (int y = 0; y < pixels.height(); ++y)
        std::memcpy(plane + std::size_t(y) * std::size_t(stride), pixels.constScanLine(y),
                    std::size_t(pixels.width()) * (alpha ? 4 : 3));
    if (!extras.icc.isEmpty())
        heif_image_set_raw_color_profile(picture, "prof", extras.icc.constData(), std::size_t(extras.icc.size()));
    heif_color_profile_nclx* description = nullptr;
    if (nclx) {
        description = heif_nclx_color_profile_alloc();
        heif_nclx_color_profile_set_color_primaries(description, uint16_t(nclx->primaries));
        heif_nclx_color_profile_set_transfer_characteristics(description, uint16_t(nclx->transfer));
        heif_nclx_color_profile_set_matrix_coefficients(description, uint16_t(nclx->matrix));
        description->full_range_flag = nclx->fullRange ? 1 : 0;
        heif_image_set_nclx_color_profile(picture, description);
    }
    heif_encoding_options* options = heif_encoding_options_alloc();
    // libheif's orientation values are the EXIF numbers 1 to 8, so a cast is enough.
    options->image_orientation = heif_orientation(extras.orientation);
    if (nclx) {
        // The options only borrow description, so it is freed after the encoding.
        options->output_nclx_profile = description;
        options->macOS_compatibility_workaround_no_nclx_profile = 0; // else no colr box is written
    }
    heif_image_handle* handle = nullptr;
    // The result is kept as a flag and checked only after the releases, so a failed encoding frees
    // the same objects as a good one.
    const bool encoded = heif_context_encode_image(context.get(), picture, encoder, options, &handle).code == heif_error_Ok;
    heif_image_handle_release(handle);
    heif_encoding_options_free(options);
    heif_nclx_color_profile_free(description);
    heif_image_release(picture);
    heif_encoder_release(encoder);
    QByteArray bytes;
    // The 1 is the version of the writer structure; bytes is handed over as userdata and filled by
    // writeToBytes().
    heif_writer writer{1, writeToBytes};
    if (!encoded || heif_context_write(context.get(), &writer, &bytes).code != heif_error_Ok)
        return {};
    return bytes;
}

QByteArray jxl(const QImage& image, const Extras& extras, bool lossless)
{
    const std::unique_ptr<JxlEncoder, void (*)(JxlEncoder*)> encoder(JxlEncoderCreate(nullptr), JxlEncoderDestroy);
    if (!encoder)
        return {};
    JxlBasicInfo info;
    JxlEncoderInitBasicInfo(&info);
    info.xsize = uint32_t(image.width());
    info.ysize = uint32_t(image.height());
    info.bits_per_sample = 8;
    info.num_color_channels = 3;
    const bool alpha = image.hasAlphaChannel();
    info.num_extra_channels = alpha ? 1 : 0;
    info.alpha_bits = alpha ? 8 : 0;
    info.orientation = JxlOrientation(extras.orientation);
    // Lossless coding needs the pixels kept in their original colour space; otherwise the encoder
    // may convert them to its own.
    info.uses_original_profile = lossless ? JXL_TRUE : JXL_FALSE;
    if (JxlEncoderSetBasicInfo(encoder.get(), &info) != JXL_ENC_SUCCESS)
        return {};
    // The colour description must follow the basic info and come before the first frame. Without a
    // profile the picture is declared sRGB.
    if (!extras.icc.isEmpty()) {
        if (JxlEncoderSetICCProfile(encoder.get(), reinterpret_cast<const uint8_t*>(extras.icc.constData()),
                                    std::size_t(extras.icc.size())) != JXL_ENC_SUCCESS)
            return {};
    } else {
        JxlColorEncoding srgb;
        JxlColorEncodingSetToSRGB(&srgb, JXL_FALSE);
        if (JxlEncoderSetColorEncoding(encoder.get(), &srgb) != JXL_ENC_SUCCESS)
            return {};
    }
    JxlEncoderFrameSettings* settings = JxlEncoderFrameSettingsCreate(encoder.get(), nullptr);
    if (lossless)
        JxlEncoderSetFrameLossless(settings, JXL_TRUE);
    else
        JxlEncoderSetFrameDistance(settings, 0.5f);
    JxlEncoderFrameSettingsSetOption(settings, JXL_ENC_FRAME_SETTING_EFFORT, extras.quick ? 1 : 3);
    const QImage pixels = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    // The last field is a row alignment. Set to Qt's row length, it makes libjxl step exactly as
    // Qt does: 15 bytes of RGB round up to 16.
    const JxlPixelFormat format{alpha ? 4u : 3u, JXL_TYPE_UINT8, JXL_NATIVE_ENDIAN, std::size_t(pixels.bytesPerLine())};
    if (JxlEncoderAddImageFrame(settings, &format, pixels.constBits(), std::size_t(pixels.sizeInBytes())) != JXL_ENC_SUCCESS)
        return {};
    // Tells the encoder that no more frames come; without it the output loop could not reach
    // success.
    JxlEncoderCloseInput(encoder.get());
    std::vector<uint8_t> out(64 * 1024);
    std::size_t used = 0;
    for (;;) {
        // Worked out afresh each round from the offset, because resize() may move the buffer and
        // leave old pointers dangling.
        uint8_t* next = out.data() + used;
        std::size_t available = out.size() - used;
        const JxlEncoderStatus status = JxlEncoderProcessOutput(encoder.get(), &next, &available);
        used = std::size_t(next - out.data());
        if (status == JXL_ENC_SUCCESS)
            break;
        if (status != JXL_ENC_NEED_MORE_OUTPUT)
            return {};
        // Doubling keeps the bytes already written: 64 KiB grows to 128, then 256, until the
        // encoder reports success.
        out.resize(out.size() * 2);
    }
    // The buffer is usually larger than the file, so only the used part is returned.
    return QByteArray(reinterpret_cast<const char*>(out.data()), qsizetype(used));
}

} // namespace picture_writers
