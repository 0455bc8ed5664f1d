/*
 * Makes up the members that a node still lacks. The holder goes to the owner's assigner under
 * `Question`, and joins the owner's children only if it ended up holding something.
 */
#include "layout/StandIns.h"

#include "engine/core/Log.h"

namespace layout {

StandIns::StandIns(std::string_view className, bool quietly)
    : className_(className), quietly_(quietly) {
    setVisible(false);
}

void StandIns::fillMissing(engine::Node& owner, MemberAssigner& assigner,
                           std::string_view className, bool quietly) {
    auto* standIns = engine::make<StandIns>(className, quietly);
    assigner.onAssignMemberVariable(&owner, Question, standIns);
    if (!standIns->children().empty()) {
        owner.addChild(standIns);
    }
}

void StandIns::report(std::string_view name, const char* file, const char* function,
                      int line) const {
    if (!quietly_) {
        engine::log::check(false, file, function, line,
                           "class:" + className_ + " member:" + std::string(name));
    }
}

void StandIns::keep(engine::Node* standIn) {
    if (!standIn) {
        return;
    }
    if (auto* assigner = dynamic_cast<MemberAssigner*>(standIn)) {
        fillMissing(*standIn, *assigner, className_, true);
    }
    if (auto* listener = dynamic_cast<LoadedListener*>(standIn)) {
        listener->onNodeLoaded();
    }
    addChild(standIn);
}

} // namespace layout
