// The Debian package of the Linux build, as dpkg sees it: its control fields, the
// libraries it declares against the ones its files link, and where its files go.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kPackageDir = JRQ_PACKAGE_DIR;

std::string output(const std::string& command)
{
    std::string text;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return text;
    char buffer[4096];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, pipe)) > 0)
        text.append(buffer, got);
    pclose(pipe);
    return text;
}

// A path as one shell word (ours hold no quotes).
std::string quoted(const fs::path& path)
{
    std::string word(1, '\'');
    word += path.string();
    word += '\'';
    return word;
}

fs::path package()
{
    for (const auto& entry : fs::directory_iterator(kPackageDir))
        if (entry.path().extension() == ".deb")
            return entry.path();
    return {};
}

std::map<std::string, std::string> controlFields()
{
    std::ifstream file(kPackageDir / "control" / "control");
    std::map<std::string, std::string> fields;
    std::string line, last;
    while (std::getline(file, line)) {
        const auto colon = line.find(':');
        if (!line.empty() && line[0] != ' ' && colon != std::string::npos) {
            last = line.substr(0, colon);
            fields[last] = line.substr(colon + 2);
        }
    }
    return fields;
}

// "libc6 (>= 2.34), libsndfile1 (>= 1.0.20) | libfoo" gives libc6, libsndfile1, libfoo.
std::set<std::string> packageNames(const std::string& depends)
{
    std::set<std::string> names;
    const std::regex name(R"((^|[,|]) *([a-z0-9][a-z0-9+.-]+))");
    for (std::sregex_iterator it(depends.begin(), depends.end(), name), end; it != end; ++it)
        names.insert((*it)[2]);
    return names;
}

// For each library name, the packages on this machine that hold a file of that name (any
// architecture). One dpkg query for all: each reads the whole file database.
std::map<std::string, std::set<std::string>> packagesHolding(const std::set<std::string>& sonames)
{
    std::string command = "dpkg -S";
    for (const std::string& soname : sonames)
        command += " '*/" + soname + "'";
    std::map<std::string, std::set<std::string>> holders;
    std::istringstream lines(output(command + " 2>/dev/null"));
    std::string line;
    while (std::getline(lines, line)) {
        const auto separator = line.find(": ");
        if (separator == std::string::npos)
            continue;
        const std::string file = fs::path(line.substr(separator + 2)).filename().string();
        std::istringstream owners(line.substr(0, separator));
        std::string owner;
        while (std::getline(owners, owner, ',')) {
            owner.erase(0, owner.find_first_not_of(' '));
            holders[file].insert(owner.substr(0, owner.find(':')));
        }
    }
    return holders;
}

std::vector<fs::path> elfFiles()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kPackageDir / "root")) {
        std::ifstream file(entry.path(), std::ios::binary);
        char magic[4] = {};
        if (entry.is_regular_file() && file.read(magic, 4) &&
            std::string(magic, 4) == "\x7f"
                                     "ELF")
            files.push_back(entry.path());
    }
    return files;
}

TEST(DebianPackage, NamesItselfAndItsArchitecture)
{
    ASSERT_FALSE(package().empty());
    const auto fields = controlFields();
    EXPECT_EQ(fields.at("Package"), "jrq-plugins");
    EXPECT_EQ(fields.at("Version"), "0.1");
    EXPECT_EQ(fields.at("Section"), "sound");
    std::string architecture = output("dpkg --print-architecture");
    architecture.erase(architecture.find_last_not_of('\n') + 1);
    EXPECT_EQ(fields.at("Architecture"), architecture);
    EXPECT_EQ(package().filename().string(), "jrq-plugins_0.1_" + architecture + ".deb");
}

// Installing the package pulls in every library its programs and plug-ins link, and the
// ones the product needs at run time: libsndfile and cairo for jrq-render's files and
// plots, X11 for the editors.
TEST(DebianPackage, DependsOnThePackageOfEveryLibraryItsFilesLink)
{
    const std::set<std::string> depends = packageNames(controlFields()["Depends"]);
    for (const char* needed : {"libsndfile1", "libcairo2", "libx11-6", "libc6", "libstdc++6"})
        EXPECT_TRUE(depends.count(needed)) << needed;

    const auto files = elfFiles();
    EXPECT_EQ(files.size(), 7u);                 // jrq-render, the three plug-ins, three LV2 modules
    std::map<std::string, std::string> linkedBy; // library name -> a file that links it
    const std::regex neededEntry(R"(NEEDED +(\S+))");
    for (const fs::path& file : files) {
        const std::string dynamic = output("objdump -p " + quoted(file));
        for (std::sregex_iterator it(dynamic.begin(), dynamic.end(), neededEntry), end; it != end;
             ++it)
            linkedBy[(*it)[1]] = file.filename().string();
    }
    std::set<std::string> sonames;
    for (const auto& [soname, file] : linkedBy)
        sonames.insert(soname);
    ASSERT_TRUE(sonames.count("libsndfile.so.1"));
    const auto holders = packagesHolding(sonames);
    for (const auto& [soname, file] : linkedBy) {
        ASSERT_TRUE(holders.count(soname)) << soname << " belongs to no package here";
        bool declared = false;
        for (const std::string& holder : holders.at(soname))
            declared = declared || depends.count(holder);
        EXPECT_TRUE(declared) << file << " links " << soname
                              << ", which no package in Depends holds";
    }
}

// Each package is named once in Depends, whether the build names it or dpkg-shlibdeps finds
// it; a file-dialog program is recommended, without which the preset bar cannot load or save
// files.
TEST(DebianPackage, NamesEachDependencyOnceAndRecommendsAFileDialog)
{
    const auto fields = controlFields();
    const std::string depends = fields.at("Depends");
    std::vector<std::string> names;
    const std::regex name(R"((^|[,|]) *([a-z0-9][a-z0-9+.-]+))");
    for (std::sregex_iterator it(depends.begin(), depends.end(), name), end; it != end; ++it)
        names.push_back((*it)[2]);
    EXPECT_EQ(names.size(), packageNames(depends).size()) << depends;
    EXPECT_EQ(fields.count("Recommends") ? fields.at("Recommends") : "", "zenity | kdialog");
}

// Plug-ins where Linux hosts look under /usr, the program on the PATH, everything owned by
// root.
TEST(DebianPackage, PutsPluginsUnderUsrLibVstAndLv2AndTheProgramUnderUsrBin)
{
    const std::string listing = output("dpkg-deb -c " + quoted(package()));
    std::set<std::string> files;
    std::istringstream lines(listing);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream row(line);
        std::string mode, owner, size, date, time, path;
        row >> mode >> owner >> size >> date >> time >> path;
        EXPECT_EQ(owner, "root/root") << line;
        if (mode[0] == '-')
            files.insert(path);
        if (path == "./usr/bin/jrq-render") {
            EXPECT_EQ(mode, "-rwxr-xr-x");
        }
    }
    const std::set<std::string> expected = {
        "./usr/bin/jrq-render",
        "./usr/lib/vst/JRQ_Orvalon.so",
        "./usr/lib/vst/JRQ_Orvalon2.so",
        "./usr/lib/vst/JRQ_Pimlet.so",
        "./usr/lib/lv2/JRQ_Orvalon.lv2/JRQ_Orvalon.so",
        "./usr/lib/lv2/JRQ_Orvalon.lv2/JRQ_Orvalon.ttl",
        "./usr/lib/lv2/JRQ_Orvalon.lv2/manifest.ttl",
        "./usr/lib/lv2/JRQ_Orvalon.lv2/presets.ttl",
        "./usr/lib/lv2/JRQ_Orvalon2.lv2/JRQ_Orvalon2.so",
        "./usr/lib/lv2/JRQ_Orvalon2.lv2/JRQ_Orvalon2.ttl",
        "./usr/lib/lv2/JRQ_Orvalon2.lv2/manifest.ttl",
        "./usr/lib/lv2/JRQ_Orvalon2.lv2/presets.ttl",
        "./usr/lib/lv2/JRQ_Pimlet.lv2/JRQ_Pimlet.so",
        "./usr/lib/lv2/JRQ_Pimlet.lv2/JRQ_Pimlet.ttl",
        "./usr/lib/lv2/JRQ_Pimlet.lv2/manifest.ttl",
        "./usr/lib/lv2/JRQ_Pimlet.lv2/presets.ttl",
        "./usr/share/doc/jrq-plugins/README.md",
        "./usr/share/man/man1/jrq-render.1",
    };
    EXPECT_EQ(files, expected) << listing;
}

} // namespace
