// Draws every bitmap of one deliverable's editor and writes each as a PNG named by its
// resource id (or its resource name) into a folder. Run at build time, so every picture the
// plug-ins carry can be made again from source.
//
//   editor_artwork_generator <orvalon2|orvalon|pimlet> <folder> [--scale <factor>]
//                            [--banded] [--no-png]
//                            [--contact-sheet <file.png>] [--expect <file>...]
//
// --scale draws every picture again at 1.25, 1.5, 1.75 or 2 times its size (default 1) for
// high-density screens; the contact sheet stays the 100 % proof.
// --banded also writes each picture as the banded picture the plug-in modules carry,
// "<id>@<percent>.jrqpic" (gui/core/BandedPictureFormat.h); a picture whose bands are those
// of an earlier picture is written as an alias of it. --no-png leaves out the PNGs (the
// build keeps the PNGs of 100 % only). --band-height cuts the bands at that many rows
// instead of between frames (to measure what the band height costs).
// --expect lists the files the build embeds; the generator fails when its own list differs,
// so the build and the drawings cannot drift apart.
#include "artwork/ArtworkCatalog.h"
#include "artwork/BandedPictureWriter.h"
#include "artwork/ContactSheet.h"
#include "artwork/draw/Typeface.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace jrq::artwork;

struct Options {
    Deliverable deliverable = Deliverable::Orvalon2;
    std::string folder;
    std::vector<std::string> expected;
    bool checkExpected = false;
    std::string contactSheet;
    double scale = 1.0;
    bool banded = false;
    bool png = true;
    int bandHeight = 0; // 0: as the modules carry them (BandedPictureWriter::bandHeightFor)
};

bool parseScale(const char* text, double& scale)
{
    char* end = nullptr;
    scale = std::strtod(text, &end);
    return end != text && *end == 0 && ArtworkCatalog::isScale(scale);
}

bool parse(int argc, char** argv, Options& options)
{
    if (argc < 3)
        return false;
    const auto deliverable = ArtworkCatalog::parse(argv[1]);
    if (!deliverable)
        return false;
    options.deliverable = *deliverable;
    options.folder = argv[2];
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--expect") {
            options.checkExpected = true;
        } else if (arg == "--scale" && i + 1 < argc) {
            if (!parseScale(argv[++i], options.scale))
                return false;
        } else if (arg == "--banded") {
            options.banded = true;
        } else if (arg == "--no-png") {
            options.png = false;
        } else if (arg == "--band-height" && i + 1 < argc) {
            options.bandHeight = std::atoi(argv[++i]);
            if (options.bandHeight <= 0)
                return false;
        } else if (arg == "--contact-sheet" && i + 1 < argc) {
            options.contactSheet = argv[++i];
        } else if (options.checkExpected) {
            options.expected.push_back(arg);
        } else {
            return false;
        }
    }
    return true;
}

bool matchesExpected(const std::vector<ArtworkPiece>& pieces, const Options& options)
{
    std::set<std::string> drawn;
    for (const ArtworkPiece& piece : pieces)
        drawn.insert(piece.fileName());
    const std::set<std::string> expected(options.expected.begin(), options.expected.end());
    if (drawn == expected)
        return true;
    for (const std::string& file : drawn)
        if (!expected.count(file))
            std::fprintf(stderr, "drawn but not embedded: %s\n", file.c_str());
    for (const std::string& file : expected)
        if (!drawn.count(file))
            std::fprintf(stderr, "embedded but not drawn: %s\n", file.c_str());
    return false;
}

// Writes the banded pictures of one scale; the first numbered picture with given bands
// keeps them, later ones with the same bytes become its aliases.
class BandedOutput {
public:
    explicit BandedOutput(const Options& chosen) : options(chosen) {}

    bool write(const ArtworkPiece& piece, const Canvas& canvas)
    {
        const std::string path = options.folder + "/" + piece.bandedFileName(options.scale);
        const jrq::CPictureGeometry geometry = piece.geometry(options.scale);
        const int rows = options.bandHeight > 0 ? options.bandHeight
                                                : BandedPictureWriter::bandHeightFor(geometry);
        std::vector<uint8_t> blob = BandedPictureWriter::encode(canvas, geometry, rows);
        if (blob.empty())
            return false;
        const auto same = std::find_if(written.begin(), written.end(), [&](const Written& earlier) {
            return earlier.blob == blob;
        });
        if (same != written.end())
            return BandedPictureWriter::writeFile(BandedPictureWriter::encodeAlias(same->id), path);
        if (!BandedPictureWriter::writeFile(blob, path))
            return false;
        if (piece.id != 0)
            written.push_back({piece.id, std::move(blob)});
        return true;
    }

private:
    struct Written {
        int32_t id;
        std::vector<uint8_t> blob;
    };
    const Options& options;
    std::vector<Written> written; // the numbered pictures written whole so far
};

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: %s <orvalon2|orvalon|pimlet> <folder> [--scale 1|1.25|1.5|1.75|2] "
                     "[--banded] [--no-png] [--band-height <rows>] [--contact-sheet <file.png>] "
                     "[--expect <file>...]\n",
                     argv[0]);
        return 2;
    }
    if (Typeface::loadedFamily(Weight::Regular).empty() ||
        Typeface::loadedFamily(Weight::Bold).empty()) {
        std::fprintf(stderr, "the type face Liberation Sans is missing (fonts-liberation2)\n");
        return 1;
    }
    const std::vector<ArtworkPiece> pieces = ArtworkCatalog::pieces(options.deliverable);
    if (options.checkExpected && !matchesExpected(pieces, options))
        return 1;
    BandedOutput banded(options);
    for (const ArtworkPiece& piece : pieces) {
        const Canvas canvas = ArtworkCatalog::render(piece, options.scale);
        const std::string path = options.folder + "/" + piece.fileName();
        if (options.png && !canvas.writePng(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        if (options.banded && !banded.write(piece, canvas)) {
            std::fprintf(stderr, "cannot write %s\n", piece.bandedFileName(options.scale).c_str());
            return 1;
        }
    }
    if (!options.contactSheet.empty()) {
        // The sheet at 100 % and, beside it, at 200 % (pixels doubled, not smoothed).
        const Canvas sheet = ContactSheet::render(options.deliverable);
        const std::string& path = options.contactSheet;
        const size_t dot = path.rfind(".png");
        const std::string doubled =
            (dot == std::string::npos ? path : path.substr(0, dot)) + "-200.png";
        if (!sheet.writePng(path) || !ContactSheet::enlarged(sheet, 2).writePng(doubled)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
