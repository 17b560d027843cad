#pragma once

#include "banks/compiler/bank_source.h"

#include <toml++/toml.h>

#include <set>

/// Typed access to one TOML table. Whatever is amiss throws a BankError that points at the key's line.
class TomlFields {
public:
    TomlFields(const toml::table& table, std::filesystem::path file);

    std::string text(const std::string& key);
    std::string optional_text(const std::string& key);
    std::vector<std::string> texts(const std::string& key, int most);
    int number(const std::string& key, int least, int most);
    bool flag(const std::string& key);
    std::vector<TomlFields> tables(const std::string& key);

    /// Refuses any key that none of the calls above has asked for.
    void refuse_unknown_keys() const;

    /// The key's line, or the table's if it has no such key.
    std::size_t line_of(const std::string& key) const;
    [[noreturn]] void refuse(const std::string& key, const std::string& reason) const;

private:
    toml::node_view<const toml::node> take(const std::string& key);
    const toml::array& list(const std::string& key);

    const toml::table* table;
    std::filesystem::path file;
    std::set<std::string, std::less<>> known_keys;
};
