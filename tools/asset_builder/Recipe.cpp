/*
 * Turns a recipe file into steps, one for each line that is neither blank nor a comment. A step
 * takes its first word as the verb and keeps the rest as raw words, which are searched and parsed
 * when a setting is asked for. Bad settings end in fail, which adds the file and line to the
 * message.
 */
#include "Recipe.h"

#include "BuildError.h"
#include "Text.h"

#include <algorithm>
#include <sstream>

namespace assetbuilder {

RecipeStep::RecipeStep(fs::path file, int line, std::string_view text)
    : file_(std::move(file)), line_(line), words_(split(text)) {
    // Blank text would make at throw std::out_of_range; readRecipe filters such lines out before
    // it builds a step.
    verb_ = words_.at(0);
    words_.erase(words_.begin());
}

void RecipeStep::allowOnly(std::initializer_list<std::string_view> names) const {
    for (const std::string& word : words_) {
        const auto equals = word.find('=');
        if (equals == word.npos || std::ranges::count(names, word.substr(0, equals)) == 0)
            fail(verb_ + " has no setting \"" + word + '"');
    }
}

std::string RecipeStep::text(std::string_view name, std::optional<std::string> fallback) const {
    const auto value = find(name);
    if (!value && !fallback)
        fail(verb_ + " needs " + std::string(name) + '=');
    return value ? *value : *fallback;
}

double RecipeStep::number(std::string_view name, double least, double most, std::optional<double> fallback) const {
    // The fallback is returned as it is, without a check against the limits.
    if (fallback && !find(name))
        return *fallback;
    const auto value = parseNumber<double>(text(name));
    // NaN, which from_chars can parse, fails these comparisons and is refused.
    if (value && *value >= least && *value <= most)
        return *value;
    std::ostringstream problem;
    problem << name << " must be a number from " << least << " to " << most;
    fail(problem.str());
}

void RecipeStep::fail(const std::string& problem) const {
    throw BuildError(file_, "line " + std::to_string(line_) + ": " + problem);
}

std::optional<std::string> RecipeStep::find(std::string_view name) const {
    // The '=' keeps "at" from matching "attack=0.01". If a name is repeated, its first value wins.
    const std::string prefix = std::string(name) + '=';
    for (const std::string& word : words_)
        if (word.starts_with(prefix))
            return word.substr(prefix.size());
    return std::nullopt;
}

std::vector<RecipeStep> readRecipe(const fs::path& file) {
    std::vector<RecipeStep> steps;
    std::istringstream lines(readFile(file));
    int number = 1;
    // Skipped lines are counted too, so the number in an error matches the file.
    for (std::string line; std::getline(lines, line); ++number)
        if (const auto text = trimmed(line); !text.empty() && !text.starts_with('#'))
            steps.emplace_back(file, number, text);
    return steps;
}

} // namespace assetbuilder
