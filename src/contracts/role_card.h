#pragma once

namespace velbor {

class Value;

/// The role card. It is also an IPromotion, IRoleLevel and ISpeedUp.
class IRoleDialog {
public:
    virtual ~IRoleDialog() = default;
    /// The width of the bar of action points (XDL, xingdongli).
    virtual void setCurrentXDLWidth(int width) = 0;
    /// The equipment of the role's hero, as the server pushed it.
    virtual void FlushImgToDragView(const Value& items) = 0;
    /// The merit (zhangong).
    virtual void setRoleZhanGong(int merit) = 0;
    /// Redraws the bars of stamina and experience from the role data.
    virtual void updateXDLShow() = 0;
    /// Shows the merit (jungong).
    virtual void updateJungong(int merit) = 0;
    /// A work skill was learned or upgraded.
    virtual void updateSkillData(int skillId) = 0;
    /// Pops the promotion panel up, whether or not the card shows.
    virtual void openUp() = 0;
    /// Whether the promotion panel is open.
    virtual bool isUpdateJunxianShowing() const = 0;
};

} // namespace velbor
