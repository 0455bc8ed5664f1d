/*
 * Draws a skeleton's animations as strips of poses on a contact sheet. The baked JSON is parsed,
 * the animations and skins are chosen, and a projector draws a strip for each pairing of the two
 * from symbols that it has rendered once. A strip is posed twice: first to measure the room that
 * its steps need together, then to draw them, so that its pictures share one frame and one zoom.
 * Poses have y pointing up while boxes and bitmaps have it pointing down, so the sign of y flips
 * between them.
 */
#include "preview/Filmstrips.h"

#include "skeleton/data/Pose.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace bake {
namespace {

using namespace engine::skeleton;

constexpr int StepsOfMany = 8;
constexpr int StepsOfOne = 24;
constexpr float Margin = 4;
constexpr float GreatestZoom = 4;
constexpr float LargestPose = 440;

// The frame of a strip, in skeleton units. The sides start at zero, so the origin lies inside
// whatever else is included. Including the origin itself gives a frame of 8 by 8, which keeps
// later divisions by the width away from zero.
struct Bounds {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    void include(engine::Vec2 point) {
        left = std::min(left, point.x - Margin);
        right = std::max(right, point.x + Margin);
        bottom = std::min(bottom, point.y - Margin);
        top = std::max(top, point.y + Margin);
    }
};

struct Symbol {
    Box box;
    Bitmap bitmap;
};

// Multiplies each pixel by the tint. Cairo's colours are premultiplied, so the tint's alpha has to
// scale them too: a tint of 1, 0.5, 0 and alpha 0.5 turns opaque white into alpha 127, red 127,
// green 63 and blue 0. This relies on factors from 0 to 1, as a larger product would run into the
// channel above.
Bitmap tinted(const Bitmap& source, const Tint& tint) {
    Bitmap result(source.width(), source.height());
    auto* const pixels =
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(result.surface()));
    std::ranges::transform(source.pixels(), pixels, [&](std::uint32_t pixel) {
        const auto scaled = [&](int shift, float factor) {
            return static_cast<std::uint32_t>((pixel >> shift & 0xff) * factor * tint[3]) << shift;
        };
        return scaled(24, 1) | scaled(16, tint[0]) | scaled(8, tint[1]) | scaled(0, tint[2]);
    });
    // Cairo has to be told of pixels that were written directly, or it may go on using what it had
    // cached.
    cairo_surface_mark_dirty(result.surface());
    return result;
}

// Works in skeleton units, so the cross grows with the zoom: its arms are 4 units long and its
// lines half a unit thick.
void drawOrigin(cairo_t* painter) {
    cairo_set_source_rgba(painter, 1, 0, 0.6, 0.8);
    cairo_set_line_width(painter, Margin / 8);
    cairo_move_to(painter, -Margin, 0);
    cairo_line_to(painter, Margin, 0);
    cairo_move_to(painter, 0, -Margin);
    cairo_line_to(painter, 0, Margin);
    cairo_stroke(painter);
}

// Keeps a reference to the skeleton, which must outlive it. The symbols are rendered up front
// because the same bitmaps return in many steps and strips.
class Projector {
public:
    Projector(const SkeletonSource& source, const SkeletonData& skeleton)
        : skeleton_(skeleton), pose_(skeleton) {
        for (const Drawing& drawing : source.symbols) {
            symbols_.emplace(drawing.name, Symbol{drawing.box, drawing.render(source.density)});
        }
    }

    void addStrip(Index skin, const Animation& animation, int steps, ContactSheet& sheet) {
        // The steps include both ends of the animation, so 8 steps over 1.4 s are 0.2 s apart.
        // There must be at least two, or this divides by zero.
        const auto timeOf = [&](int step) { return animation.duration * step / (steps - 1); };
        Bounds bounds;
        bounds.include({0, 0});
        for (int step = 0; step < steps; ++step) {
            measure(skin, pose_.evaluate(skin, &animation, timeOf(step)), bounds);
        }
        const float width = bounds.right - bounds.left;
        // Eight cells to a row leave 217 pixels for each (1800 / 8 - 8). A frame 100 units wide
        // and high fits the row at a zoom of 2.17 and the cell at 4.4. Fitting the row never takes
        // the zoom below StandardDensity, and the strip wraps instead; the limits of 440 pixels
        // and of 4 hold in any case.
        const float fitsRow = (ContactSheet::RowWidth / StepsOfMany - ContactSheet::Gap) / width;
        const float fitsCell = LargestPose / std::max(width, bounds.top - bounds.bottom);
        const float zoom =
            std::min({GreatestZoom, fitsCell, std::max<float>(fitsRow, StandardDensity)});

        sheet.startRow();
        // Without a duration each step would show the same moment, so one picture will do.
        for (int step = 0; step < (animation.duration > 0 ? steps : 1); ++step) {
            std::ostringstream label;
            label.precision(3);
            if (step == 0) {
                label << animation.name << " / " << skeleton_.skins[skin].name;
            } else {
                label << timeOf(step) << " s";
            }
            const auto& slots = pose_.evaluate(skin, &animation, timeOf(step));
            sheet.add(label.str(), draw(skin, slots, bounds, zoom));
        }
    }

private:
    // A region stands for a different symbol in each skin, so the name comes from the skin. A name
    // without a rendered drawing throws.
    const Symbol& symbolOf(Index skin, const PosedSlot& slot) const {
        return symbols_.at(skeleton_.skins[skin].symbols[slot.region]);
    }

    void measure(Index skin, const std::vector<PosedSlot>& slots, Bounds& bounds) const {
        for (const PosedSlot& slot : slots) {
            const Box& box = symbolOf(skin, slot).box;
            // All four corners count, since a rotated box may reach furthest with any of them.
            for (const float x : {box.x, box.x + box.width}) {
                for (const float y : {box.y, box.y + box.height}) {
                    bounds.include(slot.transform.apply({x, -y}));
                }
            }
        }
    }

    Bitmap draw(Index skin, const std::vector<PosedSlot>& slots, Bounds bounds, float zoom) const {
        Bitmap picture(static_cast<int>(std::round((bounds.right - bounds.left) * zoom)),
                       static_cast<int>(std::round((bounds.top - bounds.bottom) * zoom)));
        const Painter painter = picture.paint();
        // Cairo applies the later call to a point first: the frame's top left corner moves to 0,
        // 0, and then the scale turns y downwards.
        cairo_scale(painter.get(), zoom, -zoom);
        cairo_translate(painter.get(), -bounds.left, -bounds.top);
        for (const PosedSlot& slot : slots) {
            drawSlot(painter.get(), slot, symbolOf(skin, slot));
        }
        drawOrigin(painter.get());
        return picture;
    }

    static void drawSlot(cairo_t* painter, const PosedSlot& slot, const Symbol& symbol) {
        constexpr float SmallestArea = 1e-4f;
        const auto& [xAxis, yAxis, origin] = slot.transform;
        // A flattened matrix would put the painter into its error state for good.
        if (std::abs(xAxis.cross(yAxis)) < SmallestArea) {
            return;
        }
        // Cairo lists where the x axis goes, then the y axis, then the offset.
        const cairo_matrix_t matrix{xAxis.x, xAxis.y, yAxis.x, yAxis.y, origin.x, origin.y};
        const auto& [box, bitmap] = symbol;
        cairo_save(painter);
        cairo_transform(painter, &matrix);
        // Goes to the box's top left corner, then scales bitmap pixels to skeleton units and turns
        // y back down, so that the bitmap stands upright. A box 20 wide that was rendered 40
        // pixels wide is scaled by 0.5.
        cairo_translate(painter, box.x, -box.y);
        cairo_scale(painter, box.width / bitmap.width(), -box.height / bitmap.height());
        cairo_set_operator(painter, slot.isAdditive ? CAIRO_OPERATOR_ADD : CAIRO_OPERATOR_OVER);
        cairo_set_source_surface(painter, tinted(bitmap, slot.tint).surface(), 0, 0);
        cairo_paint(painter);
        cairo_restore(painter);
    }

    const SkeletonData& skeleton_;
    Pose pose_;
    std::map<std::string, Symbol> symbols_;
};

/// The items that `choices` name; where they name none, all but those of included rigs.
template <typename Named>
std::vector<Index> choose(const std::vector<Named>& items,
                          const std::vector<std::string>& choices) {
    std::vector<Index> chosen;
    std::vector<Index> own;
    for (Index index = 0; index < items.size(); ++index) {
        if (std::ranges::count(choices, items[index].name) > 0) {
            // Names with a dot come from included rigs. They are shown only when they are asked
            // for.
            chosen.push_back(index);
        } else if (items[index].name.find('.') == std::string::npos) {
            own.push_back(index);
        }
    }
    // The choices mix skins and animations. One that names just an animation matches no skin, so
    // that animation is shown in each of the skeleton's own skins.
    return chosen.empty() ? own : chosen;
}

} // namespace

ContactSheet showFilmstrips(const SkeletonSource& source, const std::vector<std::string>& choices) {
    SkeletonData skeleton = SkeletonData::parse(source.json);
    // Has to be checked here, because choose() takes a name that it does not find for no choice at
    // all.
    for (const std::string& choice : choices) {
        if (indexOf(skeleton.skins, choice) == None &&
            indexOf(skeleton.animations, choice) == None) {
            fail("no skin or animation is named \"" + choice + '"');
        }
    }
    if (choose(skeleton.animations, choices).empty()) {
        skeleton.animations.emplace_back().name = "at rest";
    }
    const std::vector<Index> animations = choose(skeleton.animations, choices);
    const std::vector<Index> skins = choose(skeleton.skins, choices);
    const int steps = animations.size() * skins.size() == 1 ? StepsOfOne : StepsOfMany;

    Projector projector(source, skeleton);
    ContactSheet sheet;
    for (const Index animation : animations) {
        for (const Index skin : skins) {
            projector.addStrip(skin, skeleton.animations[animation], steps, sheet);
        }
    }
    return sheet;
}

} // namespace bake
