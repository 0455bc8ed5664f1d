#include "layout/Properties.h"

#include "engine/core/Parsing.h"

#include <algorithm>

namespace layout {
namespace {

using namespace engine;

constexpr float Percent = 0.01F;

[[noreturn]] void rejectAsNot(std::string_view expected, const Json& value) {
    reject("expected " + std::string(expected) + ", found " + value.dump());
}

void expectList(const Json& value, std::size_t shortest, std::size_t longest, const char* form) {
    if (!value.is_array() || value.size() < shortest || value.size() > longest) {
        rejectAsNot(form, value);
    }
}

/// A share of the parent's side plus a number of points.
struct Length {
    float share = 0;
    float points = 0;

    float within(float side) const { return share * side + points; }
};

Length readLength(const Json& value) {
    if (!value.is_string()) {
        return {0, readNumber(value)};
    }
    const std::string_view text = value.get_ref<const std::string&>();
    if (const std::size_t sign = text.find('%'); sign != text.npos) {
        const std::string_view rest = text.substr(sign + 1);
        const auto percent = parseNumber(text.substr(0, sign));
        const auto points = rest.empty() ? 0 : parseNumber(rest.substr(rest[0] == '+' ? 1 : 0));
        if (percent && points) {
            return {*percent * Percent, *points};
        }
    }
    rejectAsNot(R"(a length such as 12, "50%" or "100%-20")", value);
}

Vec2 readPoint(const Json& value) {
    const auto [x, y] = readPair(value);
    return {x, y};
}

Vec2 readScale(const Json& value) {
    return value.is_array() ? readPoint(value) : Vec2{1, 1} * readNumber(value);
}

float readFloat(const Json& value) {
    return readNumber(value);
}

int readInteger(const Json& value) {
    if (!value.is_number_integer()) {
        rejectAsNot("a whole number", value);
    }
    return static_cast<int>(readNumber(value));
}

std::uint8_t readByte(const Json& value) {
    const int number = readInteger(value);
    if (number < 0 || number > Opaque) {
        rejectAsNot("0 to 255", value);
    }
    return static_cast<std::uint8_t>(number);
}

bool readFlag(const Json& value) {
    return value.get<bool>();
}

std::string readText(const Json& value) {
    return value.get<std::string>();
}

Color3 readColor(const Json& value) {
    return readHexColor(value).rgb();
}

/// The place of the value among the words.
int readWord(const Json& value, std::initializer_list<std::string_view> words) {
    const auto found = std::ranges::find(words, readText(value));
    if (found == words.end()) {
        reject("unknown word " + value.dump());
    }
    return static_cast<int>(found - words.begin());
}

int readHorizontal(const Json& value) {
    return readWord(value, {"left", "center", "right"});
}

int readVertical(const Json& value) {
    return readWord(value, {"top", "center", "bottom"});
}

BlendFunc readBlendFunc(const Json& value) {
    return readWord(value, {"normal", "add"}) == 0 ? BlendFunc::Premultiplied : BlendFunc::Additive;
}

Insets readInsets(const Json& value) {
    if (!value.is_array()) {
        const float all = readNumber(value);
        return {all, all, all, all};
    }
    expectList(value, 4, 4, "[left, top, right, bottom]");
    return {readNumber(value[0]), readNumber(value[1]), readNumber(value[2]), readNumber(value[3])};
}

TextOutline readOutline(const Json& value) {
    expectList(value, 2, 2, "[width, colour]");
    return {readHexColor(value[1]), readNumber(value[0])};
}

TextShadow readShadow(const Json& value) {
    expectList(value, 3, 4, "[x, y, colour, blur]");
    return {readHexColor(value[2]),
            {readNumber(value[0]), readNumber(value[1])},
            value.size() > 3 ? readNumber(value[3]) : 0};
}

/// A kind whose values are the same under every parent.
template <auto read, auto handler>
Setter fixed(const Json& value) {
    return [parsed = read(value)](NodeLoader& loader, const Property& property, Size) {
        (loader.*handler)(property, parsed);
    };
}

/// A kind whose values are two lengths.
template <auto handler>
Setter relative(const Json& value) {
    expectList(value, 2, 2, "two lengths");
    return [x = readLength(value[0]),
            y = readLength(value[1])](NodeLoader& loader, const Property& property, Size parent) {
        (loader.*handler)(property, {x.within(parent.width), y.within(parent.height)});
    };
}

struct Definition {
    std::string_view name;
    Setter (*parse)(const Json&);
};

/// In the order of application, whatever the file's. The text is last so that it is set only once.
constexpr Definition Definitions[] = {
    {"insets", fixed<readInsets, &NodeLoader::applyInsets>},
    {"size", relative<&NodeLoader::applySize>},
    {"containerSize", relative<&NodeLoader::applySize>},
    {"position", relative<&NodeLoader::applyPoint>},
    {"anchor", fixed<readPoint, &NodeLoader::applyPoint>},
    {"scale", fixed<readScale, &NodeLoader::applyScale>},
    {"rotation", fixed<readFloat, &NodeLoader::applyNumber>},
    {"tag", fixed<readInteger, &NodeLoader::applyInteger>},
    {"z", fixed<readInteger, &NodeLoader::applyInteger>},
    {"name", fixed<readText, &NodeLoader::applyText>},
    {"visible", fixed<readFlag, &NodeLoader::applyFlag>},
    {"cascade", fixed<readFlag, &NodeLoader::applyFlag>},
    {"color", fixed<readColor, &NodeLoader::applyColor>},
    {"opacity", fixed<readByte, &NodeLoader::applyByte>},
    {"blendFunc", fixed<readBlendFunc, &NodeLoader::applyBlendFunc>},
    {"fontName", fixed<readText, &NodeLoader::applyFont>},
    {"fontSize", fixed<readFloat, &NodeLoader::applyNumber>},
    {"lineSpacing", fixed<readFloat, &NodeLoader::applyNumber>},
    {"wrapWidth", fixed<readFloat, &NodeLoader::applyNumber>},
    {"dimensions", relative<&NodeLoader::applySize>},
    {"shrink", fixed<readFlag, &NodeLoader::applyFlag>},
    {"horizontalAlignment", fixed<readHorizontal, &NodeLoader::applyChoice>},
    {"verticalAlignment", fixed<readVertical, &NodeLoader::applyChoice>},
    {"outline", fixed<readOutline, &NodeLoader::applyOutline>},
    {"shadow", fixed<readShadow, &NodeLoader::applyShadow>},
    {"string", fixed<readText, &NodeLoader::applyText>},
};

} // namespace

void parseProperty(std::string_view name, const Json& value, Blueprint& blueprint) {
    const auto* definition = std::ranges::find(Definitions, name, &Definition::name);
    if (definition == std::end(Definitions)) {
        reject("unknown key");
    }
    blueprint.settings[definition - Definitions] = {definition->name, definition->parse(value)};
}

} // namespace layout
