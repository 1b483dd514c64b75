/*
 * Turns one SVG file into finished pictures by editing its text and parsing the result. Parts are
 * pasted in first, then the text is copied for each combination of the family's values, so
 * placeholders inside parts are filled in too. Each copy is then parsed by itself to find its
 * name, its size and the frames it shows. Whatever does not fit ends in a BuildError that carries
 * the file's path.
 */
#include "Picture.h"

#include "BuildError.h"
#include "Text.h"

#include <algorithm>
#include <cmath>

#include <pugixml.hpp>

namespace assetbuilder {
namespace {

constexpr int maxIncludeDepth = 16;

pugi::xml_document parseSvg(const std::string& text, const fs::path& file) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::count(text.begin(), text.begin() + std::min(result.offset, std::ssize(text)), '\n');
        throw BuildError(file, "line " + std::to_string(line) + ": " + result.description());
    }
    if (std::string_view(document.document_element().name()) != "svg")
        throw BuildError(file, "the root element is not <svg>");
    return document;
}

std::string insideOfRoot(const fs::path& file) {
    const std::string text = readFile(file);
    const auto rootStart = static_cast<std::size_t>(parseSvg(text, file).document_element().offset_debug());
    // The search starts at the root's own tag, so a '>' in a declaration or comment before it does
    // no harm. A root that closes itself has no end tag and gives an empty part.
    const auto start = text.find('>', rootStart) + 1;
    const auto end = text.rfind("</svg");
    return end == text.npos ? "" : text.substr(start, end - start);
}

std::string withParts(std::string text, const fs::path& file, int depth = 0) {
    constexpr std::string_view opening = "<!-- include ";
    constexpr std::string_view closing = "-->";
    // Loops are caught by depth alone: the source is at depth 0, parts down to depth 16 are
    // accepted, and a file that includes itself gets to 17 and stops here.
    if (depth > maxIncludeDepth)
        throw BuildError(file, "includes itself");
    for (auto at = text.find(opening); at != text.npos; at = text.find(opening, at)) {
        const auto nameStart = at + opening.size();
        const auto nameEnd = text.find(closing, nameStart);
        const std::string name(trimmed(text.substr(nameStart, nameEnd - nameStart)));
        // Names are relative to the file that includes them, which for a nested part is the part
        // and not the source.
        const fs::path part = (file.parent_path() / name).lexically_normal();
        if (!fs::is_regular_file(part))
            throw BuildError(file, "includes " + name + ", which does not exist");
        text.replace(at, nameEnd + closing.size() - at, withParts(insideOfRoot(part), part, depth + 1));
    }
    return text;
}

/// The words of a list such as "A 2..10 J", with its ranges counted out.
std::vector<std::string> familyValues(std::string_view list, const fs::path& file) {
    std::vector<std::string> values;
    for (const std::string& word : split(list)) {
        const auto dots = word.find("..");
        if (dots == word.npos) {
            values.push_back(word);
            continue;
        }
        const auto first = parseNumber<int>(word.substr(0, dots));
        const auto last = parseNumber<int>(word.substr(dots + 2));
        // Both ends belong to the range: "2..10" gives nine values, and "5..5" gives one.
        if (!first || !last || *first > *last)
            throw BuildError(file, "data-each: " + word + " is not a rising range");
        for (int value = *first; value <= *last; ++value)
            values.push_back(std::to_string(value));
    }
    return values;
}

/// One text for every combination of the values in "rank: A 2 3; suit: s c".
std::vector<std::string> familyMembers(const std::string& text, std::string_view variables, const fs::path& file) {
    std::vector members{text};
    for (const std::string& variable : split(variables, ";")) {
        const auto nameAndValues = split(variable, ":");
        if (nameAndValues.size() != 2)
            throw BuildError(file, R"(data-each: expected "name: values", not ")" + variable + '"');
        const std::string placeholder = '{' + nameAndValues[0] + '}';
        std::vector<std::string> expanded;
        // Each variable multiplies the list, and the first one varies fastest: ranks A and 2 with
        // suits s and c give As, 2s, Ac, 2c.
        for (const std::string& value : familyValues(nameAndValues[1], file))
            for (const std::string& member : members)
                expanded.push_back(replaceAll(member, placeholder, value));
        members = std::move(expanded);
    }
    return members;
}

PointSize naturalSize(pugi::xml_node root, const fs::path& file) {
    const auto length = [&](const char* name) {
        const auto value = parseNumber<double>(replaceAll(root.attribute(name).value(), "px", ""));
        // Later code divides by these lengths and rounds their multiples to whole pixels, so zero
        // and infinity must not get through.
        if (!value || !std::isfinite(*value) || *value <= 0)
            throw BuildError(file, std::string("the root element needs a ") + name + " in points");
        return *value;
    };
    return {length("width"), length("height")};
}

double pointsPerUnit(pugi::xml_node root, PointSize size) {
    const auto viewBox = split(root.attribute("viewBox").value(), " ,");
    // A width of 100 points with the viewBox "0 0 200 100" makes a unit half a point. Only the
    // widths are compared. Without a usable viewBox, a unit is one point.
    const double units = viewBox.size() == 4 ? parseNumber<double>(viewBox[2]).value_or(0) : 0;
    return units > 0 ? size.width / units : 1;
}

void noteShownFrames(pugi::xml_node root, Picture& picture) {
    const double unit = pointsPerUnit(root, picture.size);
    // Matching the local name finds both "href" and "xlink:href". With half a point to the unit,
    // links 40 and 60 units wide record a width of 30 points; width and height are raised
    // separately and may come from different links. A link without a size still gets an entry,
    // with zeros, so that its frame is embedded and counted in the fingerprint.
    for (const auto& match : root.select_nodes("//@*[local-name() = 'href' and starts-with(., 'frame:')]")) {
        PointSize& largest = picture.shown[match.attribute().value() + frameScheme.size()];
        largest.width = std::max(largest.width, unit * match.parent().attribute("width").as_double());
        largest.height = std::max(largest.height, unit * match.parent().attribute("height").as_double());
    }
}

Picture makePicture(std::string svg, const fs::path& source, std::string_view extension) {
    const auto document = parseSvg(svg, source);
    const auto root = document.document_element();
    if (root.select_node("//text"))
        throw BuildError(source, "uses <text>; draw letters as paths");
    const std::string fileName = source.stem().string().append(extension);
    Picture picture{.name = root.attribute("data-frame").as_string(fileName.c_str()),
                    .source = source,
                    .svg = std::move(svg),
                    .size = naturalSize(root, source),
                    .shown = {}};
    // Braces are left when a placeholder has no variable to fill it, and a slash would put a
    // background's file in another folder.
    if (picture.name.find_first_of("{}/") != std::string::npos)
        throw BuildError(source, picture.name + " is not a frame's name");
    noteShownFrames(root, picture);
    return picture;
}

} // namespace

PixelSize PointSize::inPixels(double pixelsPerPoint) const {
    const auto pixels = [&](double points) {
        // At 1.5 pixels per point, 33 points are 49.5 pixels and become 50, while 0.2 points would
        // round to none and become 1.
        return std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint)));
    };
    return {pixels(width), pixels(height)};
}

std::vector<Picture> readPictures(const fs::path& source, std::string_view extension) {
    const std::string text = readFile(source);
    // Read before the parts are pasted in, so the source must be well-formed with its placeholders
    // still in it.
    const std::string variables = parseSvg(text, source).document_element().attribute("data-each").value();
    std::vector<Picture> pictures;
    for (std::string& member : familyMembers(withParts(text, source), variables, source))
        pictures.push_back(makePicture(std::move(member), source, extension));
    return pictures;
}

} // namespace assetbuilder
