/*
 * Looks up keys in one TOML table, converts their values to plain types and turns a mismatch into
 * a BankError with the line of the key. The typed readers all go through take, which notes the key
 * as known, so refuse_unknown_keys must come after the last of them. An object keeps only a
 * pointer to its table, so the parsed document must outlive it and the objects that it hands out
 * for nested tables.
 */
#include "banks/compiler/toml_fields.h"

TomlFields::TomlFields(const toml::table& table, std::filesystem::path file) : table(&table), file(std::move(file)) {}

// Refuses a missing key, an empty text and one made of spaces alone.
std::string TomlFields::text(const std::string& key)
{
    std::string value = optional_text(key);
    if (value.find_first_not_of(' ') == std::string::npos)
        refuse(key, key + " is missing or empty");
    return value;
}

std::string TomlFields::optional_text(const std::string& key)
{
    const auto value = take(key);
    if (value && !value.is_string())
        refuse(key, key + " must be a text");
    return value.value_or("");
}

std::vector<std::string> TomlFields::texts(const std::string& key, int most)
{
    std::vector<std::string> values;
    for (const toml::node& value : list(key)) {
        // The size is tested before the value is added: with a limit of 3, the fourth value is
        // refused.
        if (!value.is_string() || std::ssize(values) == most)
            refuse(key, key + " must be a list of at most " + std::to_string(most) + " texts");
        values.emplace_back(value.value_or(""));
    }
    return values;
}

int TomlFields::number(const std::string& key, int least, int most)
{
    // The exact read converts nothing, so 3.0 is refused just like a missing key.
    const auto value = take(key).value_exact<std::int64_t>();
    if (!value || *value < least || *value > most)
        refuse(key, key + " must be " + std::to_string(least) + (most > least ? " to " + std::to_string(most) : ""));
    return static_cast<int>(*value);
}

bool TomlFields::flag(const std::string& key)
{
    const auto value = take(key).value_exact<bool>();
    if (!value)
        refuse(key, key + " must be true or false");
    return *value;
}

std::vector<TomlFields> TomlFields::tables(const std::string& key)
{
    std::vector<TomlFields> values;
    for (const toml::node& value : list(key)) {
        if (!value.is_table())
            refuse(key, key + " must be a list of tables");
        values.emplace_back(*value.as_table(), file);
    }
    return values;
}

void TomlFields::refuse_unknown_keys() const
{
    for (const auto& [key, value] : *table) {
        if (const std::string name(key.str()); !known_keys.contains(name))
            refuse(name, "unknown key " + name);
    }
}

std::size_t TomlFields::line_of(const std::string& key) const
{
    // Goes round take, so asking for a line does not mark the key as known.
    const toml::node* value = table->get(key);
    return (value ? value : table)->source().begin.line;
}

void TomlFields::refuse(const std::string& key, const std::string& reason) const
{
    throw BankError(file, line_of(key), reason);
}

toml::node_view<const toml::node> TomlFields::take(const std::string& key)
{
    known_keys.insert(key);
    return (*table)[key];
}

const toml::array& TomlFields::list(const std::string& key)
{
    // A missing key gives this empty list, which must be static because a reference to it is
    // returned.
    static const toml::array none;
    const auto value = take(key);
    if (value && !value.is_array())
        refuse(key, key + " must be a list");
    return value ? *value.as_array() : none;
}
