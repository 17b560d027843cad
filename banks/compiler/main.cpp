// Turns the banks' TOML into C++ at build time, so that nothing is parsed when the program runs.

#include "banks/compiler/emit.h"

#include <fstream>
#include <iostream>

namespace {

void write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary);
    if (!(file << text).flush())
        throw std::runtime_error(path.string() + ": cannot be written");
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: bank_compiler OUTPUT_FOLDER DATA_FOLDER BANK.toml...\n";
        return 2;
    }
    try {
        const std::filesystem::path output = argv[1];
        const std::vector<BankSource> banks = read_banks({argv + 3, argv + argc}, argv[2]);
        write(output / "compiled_banks.h", emit_declarations(banks));
        write(output / "compiled_banks.cpp", emit_tables(banks));
        write(output / "catalogue.txt", emit_listing(banks));
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
