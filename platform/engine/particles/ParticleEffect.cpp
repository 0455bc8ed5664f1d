/*
 * Reads a property list into a particle effect and refuses it whole at the first key or value that
 * does not fit. Each key is looked up in a table that pairs it with a reader, and the type of the
 * field behind it picks the `convert` overload that parses and checks. A refused conversion may
 * already have changed its field, which does no harm because `read` then discards the effect. Keys
 * that are absent leave the struct's defaults in place.
 */
#include "engine/particles/ParticleEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Parsing.h"
#include "engine/core/Random.h"
#include "engine/files/PropertyList.h"

#include <algorithm>
#include <sstream>

namespace engine {
namespace {

constexpr float LargestNumber = 1e5;

/// The words of a value, each parsed; none when one of them cannot be.
template <class T>
std::vector<T> parseWords(const Value& value, std::optional<T> (*parse)(std::string_view)) {
    std::vector<T> parsed;
    std::istringstream words(value.asString());
    // Splits at white space. A value without words gives the same empty result as a bad word, so
    // the callers must take empty as a failure.
    for (std::string word; words >> word;) {
        const auto item = parse(word);
        if (!item) {
            return {};
        }
        parsed.push_back(*item);
    }
    return parsed;
}

std::optional<float> parseSaneNumber(std::string_view text) {
    const auto number = parseNumber(text);
    // Infinity is above the limit and NaN fails the comparison, so neither can get into the
    // simulation; negative numbers may pass.
    return number && std::abs(*number) <= LargestNumber ? number : std::nullopt;
}

// Each `convert` returns whether the value suits the field.

/// Single numbers are counts, times and rates, so none is negative.
bool convert(const Value& value, float& field) {
    const auto numbers = parseWords(value, parseSaneNumber);
    // The -1 stands for no number, a bad one or several, so that the test below refuses them along
    // with real negatives.
    field = numbers.size() == 1 ? numbers.front() : -1;
    return field >= 0;
}

bool convert(const Value& value, int& field) {
    field = value.asInt();
    // A value of another type is refused, whatever `asInt` has made of it.
    return value.type() == Value::Type::Integer && field >= 0;
}

bool convert(const Value& value, bool& field) {
    field = value.asBool();
    return value.type() == Value::Type::Boolean;
}

bool convert(const Value& value, std::string& field) {
    field = value.asString();
    return !field.empty();
}

bool convert(const Value& value, Vec2& field) {
    const auto numbers = parseWords(value, parseSaneNumber);
    if (numbers.size() != 2) {
        return false;
    }
    field = {numbers.front(), numbers.back()};
    return true;
}

bool convert(const Value& value, ParticleEffect::Range& field) {
    const auto numbers = parseWords(value, parseSaneNumber);
    if (numbers.empty() || numbers.size() > 2) {
        return false;
    }
    // A lone number is both front and back: "5" gives 5 to 5, and "2 5" gives 2 to 5.
    field = {numbers.front(), numbers.back()};
    return true;
}

bool convert(const Value& value, std::vector<Color3>& field) {
    // Drops the default white, which would otherwise stay among the listed colors.
    field.clear();
    for (const Color4 color : parseWords(value, parseColor)) {
        field.push_back(color.rgb());
    }
    return !field.empty();
}

template <class T>
bool convert(const Value& value, std::optional<T>& field) {
    // Puts an empty value into the optional and lets the overload for the inner type fill it, so
    // `duration` is checked like other single numbers.
    return convert(value, field.emplace());
}

// The member pointer is a template argument, so each field gets a plain function of its own whose
// address fits `Field::read`.
template <auto field>
bool into(const Value& value, ParticleEffect& effect) {
    return convert(value, effect.*field);
}

bool readBlend(const Value& value, ParticleEffect& effect) {
    effect.additive = value.asString() == "add";
    // Another word is refused instead of being taken for "normal".
    return effect.additive || value.asString() == "normal";
}

struct Field {
    std::string_view key;
    bool (*read)(const Value&, ParticleEffect&);
};

// A field can be listed here through `into` once its type has a `convert` overload above.
constexpr Field Fields[] = {
    {"texture", into<&ParticleEffect::texture>},
    {"variants", into<&ParticleEffect::variants>},
    {"blend", readBlend},
    {"burst", into<&ParticleEffect::burst>},
    {"rate", into<&ParticleEffect::rate>},
    {"duration", into<&ParticleEffect::duration>},
    {"prewarm", into<&ParticleEffect::prewarm>},
    {"position", into<&ParticleEffect::position>},
    {"area", into<&ParticleEffect::area>},
    {"life", into<&ParticleEffect::life>},
    {"speed", into<&ParticleEffect::speed>},
    {"direction", into<&ParticleEffect::direction>},
    {"gravity", into<&ParticleEffect::gravity>},
    {"drag", into<&ParticleEffect::drag>},
    {"sway", into<&ParticleEffect::sway>},
    {"swayRate", into<&ParticleEffect::swayRate>},
    {"size", into<&ParticleEffect::size>},
    {"endScale", into<&ParticleEffect::endScale>},
    {"rotation", into<&ParticleEffect::rotation>},
    {"spin", into<&ParticleEffect::spin>},
    {"aligned", into<&ParticleEffect::aligned>},
    {"flutter", into<&ParticleEffect::flutter>},
    {"colors", into<&ParticleEffect::colors>},
    {"alpha", into<&ParticleEffect::alpha>},
    {"fadeIn", into<&ParticleEffect::fadeIn>},
    {"fadeOut", into<&ParticleEffect::fadeOut>},
};

} // namespace

// The ends may come in either order: 5 to 2 covers the same span as 2 to 5.
float ParticleEffect::Range::draw() const {
    return mix(low, high, Random::real());
}

std::optional<ParticleEffect> ParticleEffect::read(std::string_view fileName) {
    const auto refuse = [fileName](const std::string& reason) {
        log::error("particles", std::string(fileName) + ": " + reason);
        return std::nullopt;
    };
    const Value root = readPropertyList(fileName);
    if (root.isNone()) {
        return std::nullopt;
    }

    ParticleEffect effect;
    for (const auto& [key, value] : root.asMap()) {
        const Field* field = std::ranges::find(Fields, key, &Field::key);
        if (field == std::end(Fields)) {
            return refuse("unknown key " + key);
        }
        if (!field->read(value, effect)) {
            return refuse("bad value for " + key);
        }
    }
    // Both are divisors later: the age is divided by the life, and the picture's width by the
    // variants. Either end of the life range may be the smaller, so the lesser of the two is
    // tested.
    if (effect.texture.empty() || effect.variants == 0 ||
        std::min(effect.life.low, effect.life.high) <= 0) {
        return refuse("a texture of at least one variant and a life above 0 are required");
    }
    return effect;
}

} // namespace engine
