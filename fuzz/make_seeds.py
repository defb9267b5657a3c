#!/usr/bin/env python3
"""Writes the seed corpus: small pictures of each format made with cjpeg, ImageMagick, the codecs'
own encoders (build/tests/support/picture_writer, or the one PICTURE_WRITER names) and by hand,
.reg files of every encoding and value kind, and stores for the start-up loading."""
import gzip
import os
import struct
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def out(fmt, name, data):
    os.makedirs(os.path.join(HERE, 'corpus', fmt), exist_ok=True)
    with open(os.path.join(HERE, 'corpus', fmt, name), 'wb') as f:
        f.write(data)


def emf_record(kind, body):
    body += b'\0' * (-len(body) % 4)
    return struct.pack('<II', kind, 8 + len(body)) + body


def dib(rgb):
    header = struct.pack('<IiiHHIIiiII', 40, 2, 2, 1, 24, 0, 16, 0, 0, 0, 0)
    row = bytes([rgb[2], rgb[1], rgb[0]]) * 2 + b'\0\0'
    return header + row * 2


def emf():
    r = b''
    r += emf_record(39, struct.pack('<IIII', 1, 2, 0x0000ff, 4))          # hatched brush
    r += emf_record(37, struct.pack('<I', 1))
    r += emf_record(95, struct.pack('<IIIIIIIIIII', 3, 0, 0, 0, 0, 0x10000 | 0x1000, 4, 0, 0xff0000, 0, 0))
    r += emf_record(37, struct.pack('<I', 3))
    r += emf_record(17, struct.pack('<I', 8))                             # anisotropic
    r += emf_record(9, struct.pack('<ii', 200, 200))
    r += emf_record(11, struct.pack('<ii', 100, 100))
    r += emf_record(33, b'')
    r += emf_record(36, struct.pack('<6fI', 1, 0.2, -0.2, 1, 10, 5, 2))   # modify world transform
    r += emf_record(43, struct.pack('<4i', 10, 10, 90, 190))
    r += emf_record(42, struct.pack('<4i', 100, 10, 190, 100))
    r += emf_record(47, struct.pack('<8i', 100, 100, 190, 190, 190, 145, 145, 190))
    r += emf_record(34, struct.pack('<i', -1))
    r += emf_record(59, b'')
    r += emf_record(27, struct.pack('<ii', 20, 20))
    r += emf_record(88, struct.pack('<4iI', 0, 0, 0, 0, 3) + struct.pack('<6h', 60, 0, 120, 60, 180, 20))
    r += emf_record(61, b'')
    r += emf_record(60, b'')
    r += emf_record(63, struct.pack('<4i', 0, 0, 0, 0))
    r += emf_record(91, struct.pack('<4iII', 0, 0, 0, 0, 2, 6) + struct.pack('<II', 3, 3)
                    + struct.pack('<12h', 10, 150, 50, 150, 30, 190, 60, 150, 90, 150, 75, 190))
    r += emf_record(30, struct.pack('<4i', 0, 0, 150, 200))
    r += emf_record(81, struct.pack('<4i2i4iIIIIIIii', 0, 0, 0, 0, 120, 120, 0, 0, 2, 2, 80, 40, 120, 16, 0,
                                    0xCC0020, 60, 60) + dib((0, 200, 0)))
    font = struct.pack('<Iiiiii8B', 4, -24, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0) + 'Arial'.encode('utf-16-le')
    r += emf_record(82, font + b'\0' * (32 * 2 - 10))
    r += emf_record(37, struct.pack('<I', 4))
    text = 'Hi'.encode('utf-16-le')
    r += emf_record(84, struct.pack('<4iIff', 0, 0, 0, 0, 1, 0, 0)
                    + struct.pack('<iiIII4iI', 20, 100, 2, 76, 0, 0, 0, 0, 0, 84) + text + struct.pack('<ii', 12, 12))
    r += emf_record(14, struct.pack('<III', 0, 16, 20))
    header = struct.pack('<4i4iIIIIHHIIIiiii', 0, 0, 100, 100, 0, 0, 2540, 2540, 0x464D4520, 0x10000,
                         0, 0, 5, 0, 0, 0, 0, 1000, 1000, 254, 254)
    data = emf_record(1, header) + r
    return data[:48] + struct.pack('<I', len(data)) + data[52:]


def wmf_record(function, params):
    params += b'\0' * (len(params) % 2)
    return struct.pack('<IH', 3 + len(params) // 2, function) + params


def wmf(placeable):
    r = b''
    if not placeable:
        r += wmf_record(0x020B, struct.pack('<hh', 0, 0))
        r += wmf_record(0x020C, struct.pack('<hh', 100, 200))
    r += wmf_record(0x02FC, struct.pack('<HIH', 2, 0x00ff00, 3))
    r += wmf_record(0x012D, struct.pack('<H', 0))
    r += wmf_record(0x02FA, struct.pack('<HhhI', 1, 3, 0, 0x0000ff))
    r += wmf_record(0x012D, struct.pack('<H', 1))
    r += wmf_record(0x0102, struct.pack('<H', 1))
    r += wmf_record(0x041B, struct.pack('<4h', 90, 90, 10, 10))
    r += wmf_record(0x061C, struct.pack('<6h', 20, 20, 190, 190, 110, 110))
    r += wmf_record(0x0324, struct.pack('<H6h', 3, 100, 10, 190, 10, 150, 90))
    r += wmf_record(0x0538, struct.pack('<HHH', 2, 3, 3) + struct.pack('<12h', 10, 150, 50, 150, 30, 190,
                                                                      60, 150, 90, 150, 75, 190))
    r += wmf_record(0x0817, struct.pack('<8h', 100, 10, 10, 100, 190, 190, 110, 110))
    r += wmf_record(0x0F43, struct.pack('<IH8h', 0xCC0020, 0, 2, 2, 0, 0, 40, 40, 120, 10) + dib((200, 0, 200)))
    r += wmf_record(0x02FB, struct.pack('<5h8B', -20, 0, 0, 0, 700, 0, 0, 0, 204, 0, 0, 0, 0) + b'Arial\0')
    r += wmf_record(0x012D, struct.pack('<H', 2))
    r += wmf_record(0x0521, struct.pack('<h', 2) + bytes([0xcf, 0xf0]) + struct.pack('<hh', 170, 20))
    r += wmf_record(0x0A32, struct.pack('<hhhH4h', 130, 20, 3, 4, 0, 100, 200, 200) + b'abc\0'
                    + struct.pack('<3h', 10, 10, 10))
    r += wmf_record(0x0000, b'')
    header = struct.pack('<HHHIHIH', 1, 9, 0x300, 9 + len(r) // 2, 3, 100, 0)
    if not placeable:
        return header + r
    return struct.pack('<IH4hHIH', 0x9AC6CDD7, 0, 0, 0, 200, 200, 96, 0, 0) + header + r


def raster():
    with tempfile.TemporaryDirectory() as tmp:
        src = os.path.join(tmp, 'src.ppm')
        subprocess.run(['convert', '-size', '24x16', 'gradient:red-blue', src], check=True)
        def jpeg(name, *args):
            path = os.path.join(tmp, name)
            subprocess.run(['cjpeg', *args, '-outfile', path, src], check=True)
            out('jpg', name, open(path, 'rb').read())
        jpeg('baseline.jpg')
        jpeg('progressive.jpg', '-progressive')
        jpeg('gray.jpg', '-grayscale')
        jpeg('restart.jpg', '-restart', '1', '-sample', '1x1')
        cmyk = os.path.join(tmp, 'cmyk.jpg')
        subprocess.run(['convert', src, '-colorspace', 'CMYK', cmyk], check=True)
        out('jpg', 'cmyk.jpg', open(cmyk, 'rb').read())
        base = open(os.path.join(HERE, 'corpus', 'jpg', 'baseline.jpg'), 'rb').read()
        tiff = b'II*\0\x08\0\0\0' + struct.pack('<HHHIHHI', 1, 0x0112, 3, 1, 6, 0, 0)
        app1 = b'Exif\0\0' + tiff
        out('jpg', 'exif.jpg', base[:2] + b'\xff\xe1' + struct.pack('>H', len(app1) + 2) + app1 + base[2:])
        for name, args in [('mono.bmp', ['-monochrome', 'BMP3:']), ('rle8.bmp', ['-type', 'Palette', '-compress', 'RLE', 'BMP3:']),
                           ('pal4.bmp', ['-colors', '8', '-type', 'Palette', '-depth', '4', 'BMP3:']),
                           ('rgb24.bmp', ['-type', 'TrueColor', 'BMP3:']), ('v5.bmp', ['-type', 'TrueColorAlpha', 'BMP:'])]:
            path = os.path.join(tmp, name)
            subprocess.run(['convert', src, *args[:-1], args[-1] + path], check=True)
            out('bmp', name, open(path, 'rb').read())
        pngs = []
        for size in (8, 16, 12):
            png = os.path.join(tmp, f'i{size}.png')
            subprocess.run(['convert', src, '-resize', f'{size}x{size}!', png], check=True)
            pngs.append(png)
        ico = os.path.join(tmp, 'several.ico')
        subprocess.run(['convert', *pngs, ico], check=True)
        out('ico', 'several.ico', open(ico, 'rb').read())


def newer_kinds():
    writer = os.environ.get('PICTURE_WRITER', os.path.join(HERE, '..', 'build', 'tests', 'support', 'picture_writer'))
    with tempfile.TemporaryDirectory() as tmp:
        def write(fmt, name, kind, width, height, *extras):
            path = os.path.join(tmp, name)
            subprocess.run([writer, kind, str(width), str(height), path, *extras], check=True)
            out(fmt, name, open(path, 'rb').read())
        # Odd sizes, a quarter turn and a profile: the reducing, turning and colour paths.
        write('png', 'plain.png', 'png', 24, 16)
        write('png', 'turned-icc.png', 'png', 17, 9, '6', 'icc')
        write('webp', 'lossless.webp', 'webp', 24, 16)
        write('webp', 'lossy-turned-icc.webp', 'webp-lossy', 17, 9, '8', 'icc')
        write('webp', 'animated.webp', 'webp-animated', 16, 12)
        write('tif', 'deflate.tif', 'tiff', 24, 16)
        write('tif', 'turned-icc.tif', 'tiff', 17, 9, '5', 'icc')
        write('heic', 'plain.heic', 'heic', 24, 16)
        write('heic', 'turned-icc.heic', 'heic', 17, 9, '6', 'icc')
        # libheif writes a picture under 64 x 64 as a grid of one padded tile: these are single
        # coded images, opaque, which go to libde265 straight, the last two with their NAL
        # units' lengths in one and two bytes.
        write('heic', 'single.heic', 'heic-opaque', 64, 64)
        write('heic', 'single-transposed.heic', 'heic-opaque', 80, 64, '5')
        write('heic', 'single-nal1.heic', 'heic-nal1', 64, 64)
        write('heic', 'single-nal2.heic', 'heic-nal2', 80, 64, '6')
        # A grid of 16 x 16 tiles, the last column and row partial, turned: the tile-by-tile path.
        write('heic', 'grid-turned.heic', 'heic-grid', 40, 24, '6')
        write('avif', 'plain.avif', 'avif', 24, 16)
        write('avif', 'turned.avif', 'avif', 17, 9, '3')
        write('avif', 'grid.avif', 'avif-grid', 40, 24)
        write('jxl', 'lossless.jxl', 'jxl', 24, 16)
        write('jxl', 'lossy-turned-icc.jxl', 'jxl-lossy', 17, 9, '7', 'icc')
        src = os.path.join(tmp, 'src.ppm')
        subprocess.run(['convert', '-size', '24x16', 'gradient:red-blue', src], check=True)
        for name, args in [('still.gif', []), ('animated.gif', ['(', '+clone', '-negate', ')', '-set', 'delay', '10'])]:
            path = os.path.join(tmp, name)
            subprocess.run(['convert', src, *args, path], check=True)
            out('gif', name, open(path, 'rb').read())
    shapes = (b"<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
              b"width='40' height='30' viewBox='0 0 40 30'><defs><linearGradient id='g'><stop offset='0' "
              b"stop-color='red'/><stop offset='1' stop-color='blue'/></linearGradient><path id='p' d='M2 2 L38 2 "
              b"Q20 28 2 2 Z'/></defs><rect width='40' height='30' fill='url(#g)'/><use xlink:href='#p' fill='green' "
              b"transform='rotate(10 20 15)'/><circle cx='20' cy='15' r='6' stroke='black' fill-opacity='0.5'/>"
              b"<text x='4' y='26' font-size='8'>Hi</text></svg>")
    out('svg', 'shapes.svg', shapes)
    out('svg', 'viewbox-only.svg', b"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 16 9'><rect width='8' height='9'/></svg>")
    out('svg', 'shapes.svgz', gzip.compress(shapes, mtime=0))


def emf_file(r):
    r += emf_record(14, struct.pack('<III', 0, 16, 20))
    header = struct.pack('<4i4iIIIIHHIIIiiii', 0, 0, 100, 100, 0, 0, 2540, 2540, 0x464D4520, 0x10000,
                         0, 0, 5, 0, 0, 0, 0, 1000, 1000, 254, 254)
    data = emf_record(1, header) + r
    return data[:48] + struct.pack('<I', len(data)) + data[52:]


def rgndata(*rects):
    return struct.pack('<IIII4i', 32, 1, len(rects), 16 * len(rects), 0, 0, 100, 100) + b''.join(
        struct.pack('<4i', *r) for r in rects)


def emf_regions():
    """Mapping modes, viewport records, region fills and clips, masked and parallelogram copies."""
    two = rgndata((0, 0, 50, 50), (50, 50, 100, 100))
    bounds = struct.pack('<4i', 0, 0, 100, 100)
    blt_tail = struct.pack('<6f', 1, 0, 0, 1, 0, 0) + struct.pack('<II', 0, 0)
    r = b''
    r += emf_record(39, struct.pack('<IIII', 1, 0, 0x00ff00, 0))
    r += emf_record(17, struct.pack('<I', 7))                                  # isotropic
    r += emf_record(9, struct.pack('<ii', 10, 20))
    r += emf_record(11, struct.pack('<ii', 100, 100))
    r += emf_record(31, struct.pack('<4i', 1, 2, 3, 4))
    r += emf_record(12, struct.pack('<ii', 5, 5))
    r += emf_record(71, bounds + struct.pack('<II', len(two), 1) + two)       # FILLRGN
    r += emf_record(72, bounds + struct.pack('<II2i', len(two), 1, 2, 2) + two)
    r += emf_record(17, struct.pack('<I', 2))                                  # low metric
    r += emf_record(37, struct.pack('<I', 1))
    r += emf_record(74, bounds + struct.pack('<I', len(two)) + two)            # PAINTRGN
    r += emf_record(73, bounds + struct.pack('<I', len(two)) + two)            # INVERTRGN
    for mode in (5, 1, 2, 3, 4):
        r += emf_record(75, struct.pack('<II', len(two), mode) + two)
    r += emf_record(17, struct.pack('<I', 1))
    bitmap = dib((0, 0, 200))
    r += emf_record(78, bounds + struct.pack('<4iI2i', 50, 50, 50, 50, 0xAACC0020, 0, 0) + blt_tail
                    + struct.pack('<IIII2iIIIII', 128, 40, 168, 16, 0, 0, 0, 0, 0, 0, 0) + bitmap)
    r += emf_record(79, bounds + struct.pack('<6i4i', 50, 0, 100, 10, 40, 50, 0, 0, 2, 2) + blt_tail
                    + struct.pack('<IIII2iIIIII', 140, 40, 180, 16, 0, 0, 0, 0, 0, 0, 0) + bitmap)
    r += emf_record(75, struct.pack('<II', 0, 5))
    return emf_file(r)


def wmf_regions():
    """Viewport records, mapping modes and region objects."""
    def region(*rects):
        body = struct.pack('<HHIHHH4h', 0, 6, 0, 22 + 14 * len(rects), len(rects), 2, 0, 0, 200, 200)
        for left, top, right, bottom in rects:
            body += struct.pack('<H4hH', 2, top, bottom, left, right, 2)
        return wmf_record(0x06FF, body)
    r = b''
    r += wmf_record(0x0103, struct.pack('<H', 8))
    r += wmf_record(0x020B, struct.pack('<hh', 0, 0))
    r += wmf_record(0x020C, struct.pack('<hh', 200, 200))
    r += wmf_record(0x020E, struct.pack('<hh', 100, 50))
    r += wmf_record(0x020D, struct.pack('<hh', 10, 10))
    r += wmf_record(0x0211, struct.pack('<hh', 5, 5))
    r += wmf_record(0x0412, struct.pack('<4h', 1, 2, 1, 2))
    r += wmf_record(0x02FC, struct.pack('<HIH', 0, 0x0000ff, 0))              # brush 0
    r += region((0, 0, 100, 100), (120, 120, 190, 190))                      # region 1
    r += wmf_record(0x0228, struct.pack('<HH', 1, 0))
    r += wmf_record(0x0429, struct.pack('<HHhh', 1, 0, 4, 4))
    r += wmf_record(0x012D, struct.pack('<H', 0))
    r += wmf_record(0x012B, struct.pack('<H', 1))
    r += wmf_record(0x012A, struct.pack('<H', 1))
    r += wmf_record(0x0103, struct.pack('<H', 7))
    r += wmf_record(0x020C, struct.pack('<hh', 100, 200))
    r += wmf_record(0x0410, struct.pack('<4h', 1, 1, 1, 2))
    r += wmf_record(0x012C, struct.pack('<H', 1))
    r += wmf_record(0x041B, struct.pack('<4h', 190, 190, 0, 0))
    r += wmf_record(0x0103, struct.pack('<H', 6))
    r += wmf_record(0x012C, struct.pack('<H', 9))
    r += wmf_record(0x041B, struct.pack('<4h', 1440, 1440, 0, 0))
    r += wmf_record(0x00F0, struct.pack('<H', 1))
    r += wmf_record(0x0000, b'')
    header = struct.pack('<HHHIHIH', 1, 9, 0x300, 9 + len(r) // 2, 2, 100, 0)
    return struct.pack('<IH4hHIH', 0x9AC6CDD7, 0, 0, 0, 200, 200, 96, 0, 0) + header + r

GAME = 'HKEY_LOCAL_MACHINE\\SOFTWARE\\Vintrok\\Сдвигунки'


def reg_files():
    """Registry editor files: version 5 in UTF-16LE and UTF-8, REGEDIT4 in Windows-1251, removals,
    and an export of the vendor's whole key with another program beside the game."""
    v5 = ('Windows Registry Editor Version 5.00\r\n\r\n'
          f'[{GAME}]\r\n\r\n'
          f'[{GAME}\\Настройка]\r\n'
          '"sqbwidth"=dword:0000000a\r\n'
          '"LastUser"="Вася \\"Пупкин\\" C:\\\\"\r\n'
          '@="по умолчанию"\r\n'
          '"x"=hex(2):25,00,41,00,25,00,00,00\r\n'
          '"lines"=hex(1):61,00,0d,00,0a,00,62,00,00,00\r\n'
          '"multi"=hex(7):61,00,00,00,00,00\r\n'
          '"qword"=hex(b):01,01,01,01,01,01,01,01\r\n'
          '"short"=hex(4):01,02\r\n'
          '"empty"=hex:\r\n'
          '"long"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\r\n'
          '  16,17,18,19,1a,1b,1c,1d,1e,1f\r\n\r\n'
          f'[{GAME}\\Чемпионы\\По времени\\chT11]\r\n'
          '"Name"="Ёжик № 1"\r\n'
          '"Result"=hex:00,00,00,00,00,00,f0,3f\r\n\r\n')
    out('reg', 'export-utf16.reg', b'\xff\xfe' + v5.encode('utf-16-le'))
    out('reg', 'hand-utf8.reg', v5.replace('\r\n', '\n').encode('utf-8'))
    old = ('REGEDIT4\r\n\r\n'
           f'[{GAME}\\Чемпионы\\По количеству ходов\\chM23]\r\n'
           '"Name"="Ёлкин Пётр"\r\n'
           '"Result"=dword:0000007b\r\n'
           '; the settings\r\n'
           f'[{GAME}\\Настройка]\r\n'
           '"Имя"="№ 5"\r\n')
    out('reg', 'regedit4.reg', old.encode('cp1251') + b'"path"=hex(2):25,cf,f3,f2,fc,25,00\r\n')
    removals = ('Windows Registry Editor Version 5.00\n'
                f'[-{GAME}\\Чемпионы]\n'
                f'[{GAME}\\Рисунки]\n'
                '"pict1"=-\n'
                '"pict2"="/home/игрок/кот.jpg"\n')
    out('reg', 'removals.reg', removals.encode('utf-8'))
    vendor = GAME.rsplit('\\', 1)[0]
    vendor_export = ('Windows Registry Editor Version 5.00\r\n\r\n'
                     f'[{vendor}]\r\n\r\n'
                     f'[{vendor}\\Другая]\r\n'
                     '"Name"="чужой"\r\n\r\n'
                     f'[-{vendor}\\Третья]\r\n\r\n'
                     f'[{GAME}]\r\n\r\n'
                     f'[{GAME}\\Настройка]\r\n'
                     '"sqinner"=dword:00000002\r\n\r\n')
    out('reg', 'vendor-export.reg', b'\xff\xfe' + vendor_export.encode('utf-16-le'))


# The start-up target's store records: key index, value name index, type, length, data.
# The indexes follow keys() and names() in StartupFuzzer.cpp.
SETTINGS, FONT1, FONT2, PICTURES = 3, 4, 5, 2
NAMES = ['Name', 'Result', 'DateTime', 'PictShowNum', 'PictShowPart', 'LastUser', 'sqinner', 'sqouter',
         'sqbwidth', 'sqbordst', 'sqbordwidth', 'slowly', 'Color', 'fsBold', 'fsItalic', 'fsUnderline',
         'fsStrikeOut', 'RegisteredOwner', 'other', '', 'NAME', 'sqINNER'] + [f'pict{k}' for k in range(1, 11)]


def record_key(place, level, moves):
    return 9 + ((level - 1) * 15 + place - 1) * 2 + (1 if moves else 0)


def rec(key, name, kind, data):
    return bytes([key, NAMES.index(name), kind, len(data)]) + data


def text(value):
    return (value + '\0').encode('utf-16-le')


def startup_stores():
    """A store as a player's game leaves it, one with wrong-typed values, and one of stray values."""
    good = b''
    for name, value in [('PictShowNum', 1), ('PictShowPart', 2), ('sqinner', 1), ('sqouter', 2), ('sqbwidth', 3),
                        ('sqbordst', 1), ('sqbordwidth', 2), ('slowly', 0)]:
        good += rec(SETTINGS, name, 4, struct.pack('<I', value))
    good += rec(SETTINGS, 'LastUser', 1, text('Игрок'))
    for font in (FONT1, FONT2):
        good += rec(font, 'Name', 1, text('Arial')) + rec(font, 'Color', 4, struct.pack('<I', 0xff))
        for flag in ('fsBold', 'fsItalic', 'fsUnderline', 'fsStrikeOut'):
            good += rec(font, flag, 4, struct.pack('<I', 1))
    good += rec(PICTURES, 'pict1', 1, text('/tmp')) + rec(PICTURES, 'pict2', 1, text('/нет/такого.jpg'))
    for level, place in [(1, 1), (2, 15), (3, 7)]:
        good += rec(record_key(place, level, False), 'Name', 1, text('Ёжик'))
        good += rec(record_key(place, level, False), 'Result', 3, struct.pack('<d', 0.001))
        good += rec(record_key(place, level, False), 'DateTime', 3, struct.pack('<d', 45123.75))
        good += rec(record_key(place, level, True), 'Name', 2, text('%USER%'))
        good += rec(record_key(place, level, True), 'Result', 4, struct.pack('<I', 123))
        good += rec(record_key(place, level, True), 'DateTime', 3, struct.pack('<d', 45123.75))
    out('startup', 'player.bin', good)
    wrong = (rec(record_key(1, 1, False), 'Result', 4, struct.pack('<I', 5))
             + rec(record_key(2, 1, True), 'Result', 4, b'\1\2\3\4\5\6')
             + rec(record_key(3, 2, True), 'Name', 3, b'\1\2\3\4')
             + rec(SETTINGS, 'PictShowNum', 1, text('1'))
             + rec(SETTINGS, 'sqbwidth', 3, struct.pack('<d', 1))
             + rec(FONT1, 'fsBold', 4, b''))
    out('startup', 'wrong-types.bin', wrong)
    stray = (rec(99, 'other', 7, text('a') + text(''))
             + rec(100, 'Name', 11, b'\1' * 8)
             + rec(SETTINGS, 'other', 0, b'')
             + rec(SETTINGS, 'sqINNER', 4, b'\2\0')
             + rec(PICTURES, 'pict10', 4, b'\1\0\0\0')
             + rec(FONT2, 'NAME', 1, b'A'))
    out('startup', 'stray-values.bin', stray)


def metafiles():
    out('emf', 'shapes.emf', emf())
    out('emf', 'regions.emf', emf_regions())
    out('wmf', 'placeable.wmf', wmf(True))
    out('wmf', 'window.wmf', wmf(False))
    out('wmf', 'regions.wmf', wmf_regions())


if __name__ == '__main__':
    raster()
    newer_kinds()
    metafiles()
    reg_files()
    startup_stores()
