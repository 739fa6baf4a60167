// The layout of a banded picture: one picture of the artwork at one scale, cut into
// horizontal bands that are each a PNG of their own, so that drawing one frame of a long
// strip decodes only the bands under that frame. The artwork generator writes it, the
// plug-in modules carry it, CBandedPicture reads it.
//
// Every number is little-endian, unsigned 32-bit unless said otherwise:
//
//   offset  field
//        0  magic "JRQB"
//        4  version (kVersion)
//        8  the CPictureGeometry, six signed 32-bit numbers: width, height, frame width,
//           frame height (layout pixels), frame width, frame height (image pixels)
//       32  band height (image rows)
//       36  band count: ceil(image height / band height)
//       40  per band: offset of its PNG from the start of the blob, size of its PNG
//
// A picture whose pixels at that scale are byte for byte those of another picture of the
// same module (knob strips that several controls share) is carried as an alias instead, 12
// bytes: magic "JRQA", version, the other picture's resource id. The other picture is a
// banded picture itself, never an alias.
//
// The band PNGs follow the table, in order, without gaps or overlaps required of the writer
// but without overlap allowed by the reader. Band k covers the image rows from k * band
// height on: a PNG as wide as the picture and band height rows high, the last band as high as
// what is left.
#pragma once

#include <cstddef>
#include <cstdint>

namespace jrq::banded_picture {

inline constexpr char kMagic[4] = {'J', 'R', 'Q', 'B'};
inline constexpr uint32_t kVersion = 1;
inline constexpr char kAliasMagic[4] = {'J', 'R', 'Q', 'A'};
inline constexpr size_t kAliasSize = 12;

inline constexpr size_t kGeometryOffset = 8;
inline constexpr size_t kBandHeightOffset = 32;
inline constexpr size_t kBandCountOffset = 36;
inline constexpr size_t kBandTableOffset = 40;
inline constexpr size_t kBandEntrySize = 8;

// Nothing the artwork draws comes near these; a header beyond them is not ours, and they
// bound what a bad header could make a reader allocate.
inline constexpr int32_t kMaxSide = 16384;

// The rows a band of the artwork's pictures comes nearest to; the generator cuts strips and
// grids between frames, so a frame of 64 rows or more is a band of its own and showing it
// decodes nothing else, and smaller frames share a band with one to three neighbours.
// Measured with bench/BandedPictureBench.cpp and the generator's output: the blobs of all
// scales of Orvalon2 come to 32.1 MB with bands of 32 rows, 31.3 MB with 64, 29.5 MB with
// 128 and 28.3 MB with 256 (each band starts a fresh compression window, which costs most in
// the 100 % strips, whose neighbouring frames repeat each other), while one frame shown
// costs the rows decoded for it: at 200 % a frame of the knob grid (186 rows) takes the
// same with bands of 16 to 64 rows and a third more with 128. Rows of 64 keep every strip
// frame of 125 % and up to one band, for a few per cent of size.
inline constexpr int32_t kBandHeight = 64;

} // namespace jrq::banded_picture
