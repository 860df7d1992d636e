#pragma once

#include "core/lifetime.h"
#include "core/value.h"

#include <vector>

namespace velbor {

/// A material that one unit takes, or a part that dismantling it yields.
struct FormulaEntry {
    int id = 0;
    int need = 0;
    /// How many the player owns; for materials only.
    int has = 0;
    /// For parts only.
    QString name{};
};

/// How the workshop makes an item or takes it apart. Money and time are those of one unit.
struct FormulaData {
    int id = 0;
    /// A `WorkshopData::Kind`.
    int type = 0;
    int money = 0;
    int cdTime = 0;
    std::vector<FormulaEntry> formulas{};
};

/// A production buffer: a batch that is being made.
struct BufferTime {
    void init(int bufferId, int item, int amount, int secondsLeft) {
        id = bufferId;
        itemId = item;
        count = amount;
        seconds = secondsLeft;
    }

    int id = 0;
    int itemId = 0;
    int count = 0;
    int seconds = 0;
};

struct WorkShopSkill {
    void init(int skillId, int level, int secondsLeft) {
        id = skillId;
        currLevel = level;
        upgradeTime = secondsLeft;
    }

    int id = 0;
    int currLevel = 0;
    /// The seconds left of a running upgrade; 0 or less when none runs.
    int upgradeTime = 0;
};

/// An item that can be dismantled.
struct BreakItemData {
    /// Takes [id, count, picture, name, type].
    void init(const Value& entry);

    int id = 0;
    int count = 0;
    int pic = 0;
    QString name{};
    int type = 0;
};

/// What the server said about the workshop. After a change it tells the workshop screen, if loaded, what to redraw.
struct WorkshopData : PerLogin<WorkshopData> {
    /// What the workshop's messages call "page". `COMPOSITEL` is refining.
    enum Kind { DISMANTLING = 1, COMPOSITEL = 2, ASSEMBLY = 3 };

    /// One for each item and kind.
    std::vector<FormulaData> AllFormulas;
    /// These two hold one record for each id, in the order of arrival.
    std::vector<BufferTime> AllBufferTime;
    std::vector<WorkShopSkill> AllWorkSkill;
    std::vector<BreakItemData> AllBreakItems;

    int disCapacity = 0;
    int comCapacity = 0;
    int assCapacity = 0;
    int disProficient = 0;
    int comProficient = 0;
    int assProficient = 0;

    /// An unknown kind changes nothing.
    void setCapacity(int kind, int total);
    void setProficiency(int kind, int proficiency);

    /// Stores a formula reply.
    void getFormula(const Value& content, int kind);
    const FormulaData* findFormula(int itemId, int kind) const;
    /// Adds bought [item id, count] pairs to the materials owned.
    void quickBuyUpdateFormula(const Value& content);
    /// A bag push leaves the formulas alone: their counts come with each formula reply.
    void flushFormulaCount(int /*itemId*/, int /*count*/) {}

    /// Stores the buffers of a page-info reply.
    void updatePageInfo(const Value& content);
    /// Stores the "buf" of a resource push.
    void addBufferTime(const Value& buf);
    /// All kinds share their buffers.
    std::vector<BufferTime> getTimeByType(int /*kind*/) const { return AllBufferTime; }
    /// One second passes for the buffers; the assembly panel drives it.
    void bufferCountDown();
    /// Applies a paid speed-up, removing the buffer when no time is left. The screen is not told.
    void speedUpBuffer(int bufferId, int secondsLeft);

    void learnWorkSkill(int skillId) { upgradeWorkSkill(skillId, 1, 0); }
    void upgradeWorkSkill(int skillId, int level, int seconds);
    const WorkShopSkill* findWorkSkill(int skillId) const;
    /// One second passes for the running upgrades; `SkillData` drives it.
    void skillCountDown();
    /// Applies a paid speed-up, raising the level when no time is left. The screens are not told.
    void speedUpWorkSkill(int skillId, int secondsLeft);

    /// Replaces the items that can be dismantled.
    void getBreakItems(const Value& content);
    /// Takes [item id, count] off them.
    void updateBreakItems(const Value& content);
};

} // namespace velbor
