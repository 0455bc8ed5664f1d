#pragma once

#include "support/QONonCopyable.h"

#include <functional>
#include <vector>

namespace qo {

class CheckAllBox;

namespace detail {

/// The state of a check box. It draws nothing: a widget shows the state in `onStateChanged`.
class CheckBoxBase : private NonCopyable {
public:
    using StateChangedCallback = std::function<void(bool checked)>;

    virtual ~CheckBoxBase() = default;

    bool isChecked() const { return checked_; }
    void check() { setChecked(true); }
    void uncheck() { setChecked(false); }

    /// On a change calls `onStateChanged`, then the state-changed callback.
    virtual void setChecked(bool checked);

    void setOnStateChangedCallback(StateChangedCallback callback);

protected:
    virtual void onStateChanged(bool checked) = 0;

private:
    bool checked_ = false;
    StateChangedCallback stateChanged_;
};

} // namespace detail

/// One entry of a selection list. Setting it brings its check-all box in line.
class CheckBox : public detail::CheckBoxBase {
public:
    ~CheckBox() override;

    void setChecked(bool checked) override;

private:
    friend class CheckAllBox;

    CheckAllBox* owner_ = nullptr;
};

/// The switch over a list of check boxes: checked exactly when all of them are. It does not own
/// its members, and either side may be destroyed first.
class CheckAllBox : public detail::CheckBoxBase {
public:
    ~CheckAllBox() override;

    /// Sets this box, which reports at most one change, and then every member.
    void setChecked(bool checked) override;

    /// Appends a member without reading or changing its state.
    void addCheckBox(CheckBox* box);
    const std::vector<CheckBox*>& getCheckBoxList() const { return members_; }
    void clearCheckBoxList();

    /// True for an empty list too.
    bool all() const;
    bool any() const;
    bool none() const { return !any(); }

    /// Brings this box in line with its members, changing none of them.
    void updateState();

private:
    friend class CheckBox;

    std::vector<CheckBox*> members_;
    bool settingMembers_ = false;
};

} // namespace qo
