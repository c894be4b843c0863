// Packs the plain-text sources under assets/ into the resource folder the game reads:
// - text tables "inspector/<name>.tsv" become "inspector/<name>.csv": a 3-byte header (the UTF-8
//   byte-order mark), the rows with line feeds (a final one added when missing, CRLF read as LF),
//   every byte masked with the table byte;
// - level files "take/<name>.json" become "take/<name>.data", masked with the level key;
// - every other file is copied as it is.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/Masking.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

bool readFile(const fs::path& path, Bytes& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFile(const fs::path& path, const Bytes& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

bool startsWith(const fs::path& relative, const char* folder) {
    return !relative.empty() && *relative.begin() == folder;
}

// The game drops a last row that has no line feed, so every row gets one here.
Bytes textTableBytes(const Bytes& source) {
    Bytes table = {0xEF, 0xBB, 0xBF};
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] == '\r' && i + 1 < source.size() && source[i + 1] == '\n')
            continue;
        table.push_back(source[i]);
    }
    if (table.size() > 3 && table.back() != '\n')
        table.push_back('\n');
    return table;
}

bool packTextTable(const fs::path& source, const fs::path& target) {
    Bytes bytes;
    if (!readFile(source, bytes))
        return false;
    Bytes table = textTableBytes(bytes);
    masking::maskTable(table.data(), table.size());
    return writeFile(fs::path(target).replace_extension(".csv"), table);
}

bool packLevel(const fs::path& source, const fs::path& target) {
    Bytes bytes;
    if (!readFile(source, bytes))
        return false;
    masking::maskLevel(bytes.data(), bytes.size());
    return writeFile(fs::path(target).replace_extension(".data"), bytes);
}

bool copyAsIs(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec);
    return !ec;
}

bool pack(const fs::path& source, const fs::path& relative, const fs::path& target) {
    if (startsWith(relative, "inspector") && relative.extension() == ".tsv")
        return packTextTable(source, target);
    if (startsWith(relative, "take") && relative.extension() == ".json")
        return packLevel(source, target);
    return copyAsIs(source, target);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: packer <assets dir> <resource dir>\n");
        return 2;
    }
    const fs::path source = argv[1], target = argv[2];
    std::error_code ec;
    fs::create_directories(target, ec);
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file())
            continue;
        const fs::path relative = fs::relative(entry.path(), source);
        if (!pack(entry.path(), relative, target / relative)) {
            std::fprintf(stderr, "packer: cannot pack %s\n", entry.path().c_str());
            return 1;
        }
    }
    return 0;
}
