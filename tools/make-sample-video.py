#!/usr/bin/env python3
"""Writes the demo server's small sample video (server/media/web/video/sample.ogv): 10 seconds of
Ogg Theora at 64x48 and 2 frames a second, a bar crossing a dark field, a few KB. It uses the Theora
and Ogg libraries the system already has for its players (libtheoraenc.so.1, libtheoradec.so.1,
libogg.so.0), so no
encoder needs installing. The file is committed; run this only to make it again:

    tools/make-sample-video.py server/media/web/video/sample.ogv

A second argument makes a longer video at the same size and frame rate, with the bar crossing once over
its whole length: the viewers' three-minute lesson video (about 70 KB), long enough to try the
forward-seek lock on, was made with

    tools/make-sample-video.py server/media/web/video/viewers-lesson.ogv 180
"""
import ctypes
import sys

WIDTH, HEIGHT, FPS, SECONDS = 64, 48, 2, 10

# The encoder uses the decoder library's comment functions.
decoder = ctypes.CDLL("libtheoradec.so.1", mode=ctypes.RTLD_GLOBAL)
theora = ctypes.CDLL("libtheoraenc.so.1")
ogg = ctypes.CDLL("libogg.so.0")


class ThInfo(ctypes.Structure):
    _fields_ = [("version_major", ctypes.c_ubyte), ("version_minor", ctypes.c_ubyte),
                ("version_subminor", ctypes.c_ubyte),
                ("frame_width", ctypes.c_uint32), ("frame_height", ctypes.c_uint32),
                ("pic_width", ctypes.c_uint32), ("pic_height", ctypes.c_uint32),
                ("pic_x", ctypes.c_uint32), ("pic_y", ctypes.c_uint32),
                ("fps_numerator", ctypes.c_uint32), ("fps_denominator", ctypes.c_uint32),
                ("aspect_numerator", ctypes.c_uint32), ("aspect_denominator", ctypes.c_uint32),
                ("colorspace", ctypes.c_int), ("pixel_fmt", ctypes.c_int),
                ("target_bitrate", ctypes.c_int), ("quality", ctypes.c_int),
                ("keyframe_granule_shift", ctypes.c_int)]


class ThComment(ctypes.Structure):
    _fields_ = [("user_comments", ctypes.POINTER(ctypes.c_char_p)),
                ("comment_lengths", ctypes.POINTER(ctypes.c_int)),
                ("comments", ctypes.c_int), ("vendor", ctypes.c_char_p)]


class ThImgPlane(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("stride", ctypes.c_int),
                ("data", ctypes.POINTER(ctypes.c_ubyte))]


class OggPacket(ctypes.Structure):
    _fields_ = [("packet", ctypes.POINTER(ctypes.c_ubyte)), ("bytes", ctypes.c_long),
                ("b_o_s", ctypes.c_long), ("e_o_s", ctypes.c_long),
                ("granulepos", ctypes.c_int64), ("packetno", ctypes.c_int64)]


class OggPage(ctypes.Structure):
    _fields_ = [("header", ctypes.POINTER(ctypes.c_ubyte)), ("header_len", ctypes.c_long),
                ("body", ctypes.POINTER(ctypes.c_ubyte)), ("body_len", ctypes.c_long)]


theora.th_encode_alloc.restype = ctypes.c_void_p
theora.th_encode_alloc.argtypes = [ctypes.POINTER(ThInfo)]
theora.th_encode_flushheader.argtypes = [ctypes.c_void_p, ctypes.POINTER(ThComment), ctypes.POINTER(OggPacket)]
theora.th_encode_ycbcr_in.argtypes = [ctypes.c_void_p, ThImgPlane * 3]
theora.th_encode_packetout.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.POINTER(OggPacket)]
theora.th_encode_free.argtypes = [ctypes.c_void_p]


def main(path, seconds=SECONDS):
    info = ThInfo()
    decoder.th_info_init(ctypes.byref(info))
    info.frame_width, info.frame_height = WIDTH, HEIGHT
    info.pic_width, info.pic_height = WIDTH, HEIGHT
    info.fps_numerator, info.fps_denominator = FPS, 1
    info.aspect_numerator, info.aspect_denominator = 1, 1
    info.pixel_fmt = 0  # 4:2:0
    info.quality = 16
    info.keyframe_granule_shift = 3
    encoder = theora.th_encode_alloc(ctypes.byref(info))
    comment = ThComment()
    decoder.th_comment_init(ctypes.byref(comment))

    stream = ctypes.create_string_buffer(4096)  # ogg_stream_state, used opaquely
    ogg.ogg_stream_init(stream, 0x56656c6d)
    out = bytearray()
    page = OggPage()

    def write_pages(flush):
        take = ogg.ogg_stream_flush if flush else ogg.ogg_stream_pageout
        while take(stream, ctypes.byref(page)):
            out.extend(ctypes.string_at(page.header, page.header_len))
            out.extend(ctypes.string_at(page.body, page.body_len))

    packet = OggPacket()
    first = True
    while theora.th_encode_flushheader(encoder, ctypes.byref(comment), ctypes.byref(packet)) > 0:
        ogg.ogg_stream_packetin(stream, ctypes.byref(packet))
        if first:  # the identification header is alone on the first page
            write_pages(True)
            first = False
    write_pages(True)

    luma = (ctypes.c_ubyte * (WIDTH * HEIGHT))()
    cb = (ctypes.c_ubyte * (WIDTH * HEIGHT // 4))(*([128] * (WIDTH * HEIGHT // 4)))
    cr = (ctypes.c_ubyte * (WIDTH * HEIGHT // 4))(*([160] * (WIDTH * HEIGHT // 4)))
    frames = FPS * seconds
    for index in range(frames):
        bar = index * WIDTH // frames
        for y in range(HEIGHT):
            for x in range(WIDTH):
                luma[y * WIDTH + x] = 220 if bar <= x < bar + 6 else 40
        planes = (ThImgPlane * 3)(ThImgPlane(WIDTH, HEIGHT, WIDTH, luma),
                                  ThImgPlane(WIDTH // 2, HEIGHT // 2, WIDTH // 2, cb),
                                  ThImgPlane(WIDTH // 2, HEIGHT // 2, WIDTH // 2, cr))
        theora.th_encode_ycbcr_in(encoder, planes)
        last = 1 if index == frames - 1 else 0
        while theora.th_encode_packetout(encoder, last, ctypes.byref(packet)) > 0:
            ogg.ogg_stream_packetin(stream, ctypes.byref(packet))
            write_pages(False)
    write_pages(True)
    theora.th_encode_free(encoder)
    with open(path, "wb") as file:
        file.write(out)
    print(f"{path}: {len(out)} bytes")


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "sample.ogv", int(sys.argv[2]) if len(sys.argv) > 2 else SECONDS)
