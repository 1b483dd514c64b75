/*
 * Reads a recipe step by step into one FontRecipe. Characters accumulate in sets, so repeating one
 * does no harm. Only the "font" step is required, since printable ASCII and the no-break space are
 * there from the start.
 */
#include "FontRecipe.h"

#include "BuildError.h"
#include "Recipe.h"
#include "Text.h"

#include <glib.h>

namespace assetbuilder {
namespace {

void readSettings(const RecipeStep& step, const fs::path& typefaceFolder, FontRecipe& recipe) {
    step.allowOnly({"typeface", "line", "em", "space", "shadow", "features"});
    recipe.typeface = typefaceFolder / step.text("typeface");
    if (!fs::is_regular_file(recipe.typeface))
        step.fail("there is no typeface " + recipe.typeface.string());
    recipe.lineHeight = step.number("line", 4, 256);
    recipe.em = step.number("em", 4, 256);
    // Falls back to a quarter of the em, which must therefore be read first: an em of 20 gives a
    // space of 5.
    recipe.space = step.number("space", 1, 256, recipe.em / 4);
    recipe.shadow = step.number("shadow", 0, 16, 0);
    recipe.features = split(step.text("features", ""), ",");
}

void readCharacters(const RecipeStep& step, std::set<char32_t>& characters) {
    for (const std::string& word : step.words()) {
        // The GLib calls below are only defined for valid UTF-8, so the whole word is checked
        // before it is walked.
        if (!g_utf8_validate(word.data(), std::ssize(word), nullptr))
            step.fail("the text is not UTF-8");
        for (const char* next = word.c_str(); *next != '\0'; next = g_utf8_find_next_char(next, nullptr))
            characters.insert(g_utf8_get_char(next));
    }
}

} // namespace

FontRecipe readFontRecipe(const fs::path& source, const fs::path& typefaceFolder) {
    FontRecipe recipe;
    recipe.source = source;
    recipe.characters.insert(noBreakSpace);
    for (char32_t character = U' '; character <= U'~'; ++character)
        recipe.characters.insert(character);

    for (const RecipeStep& step : readRecipe(source)) {
        if (step.verb() == "font")
            readSettings(step, typefaceFolder, recipe);
        else if (step.verb() == "characters")
            readCharacters(step, recipe.characters);
        else if (step.verb() == "reduce")
            readCharacters(step, recipe.reduced);
        else
            step.fail("unknown step \"" + step.verb() + '"');
    }
    // A "font" step that was accepted leaves a path here, so an empty one means that there was
    // none.
    if (recipe.typeface.empty())
        throw BuildError(source, "has no \"font\" line");
    return recipe;
}

} // namespace assetbuilder
