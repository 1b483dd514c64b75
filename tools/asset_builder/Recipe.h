// The text format that fonts and sounds are described in: one step to a line, such as "bell pitch=C6 length=0.5".
// Lines that start with '#' are comments.
#pragma once

#include "Files.h"

#include <initializer_list>
#include <optional>

namespace assetbuilder {

class RecipeStep {
public:
    RecipeStep(fs::path file, int line, std::string_view text);

    const std::string& verb() const { return verb_; }
    /// All that follows the verb.
    const std::vector<std::string>& words() const { return words_; }

    /// Fails unless every word is "name=value" with one of these names.
    void allowOnly(std::initializer_list<std::string_view> names) const;

    /// These fail if the setting is missing and has no fallback, or is not a number within its limits.
    std::string text(std::string_view name, std::optional<std::string> fallback = {}) const;
    double number(std::string_view name, double least, double most, std::optional<double> fallback = {}) const;

    /// Throws a BuildError that names the file and the line.
    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::optional<std::string> find(std::string_view name) const;

    fs::path file_;
    int line_;
    std::string verb_;
    std::vector<std::string> words_;
};

std::vector<RecipeStep> readRecipe(const fs::path& file);

} // namespace assetbuilder
