#pragma once

namespace velbor {

class Value;

/// The replies that the hero screen shows. It is also an IHeroScreen, IQuickBuy and ISpeedUp.
class IHeroMsg {
public:
    virtual ~IHeroMsg() = default;
    /// A page of the player's heroes.
    virtual void GetNetHeroMsg(const Value& content) = 0;
    /// One hero's attributes and worn pieces.
    virtual void GetNetOneHeroMsg(const Value& content) = 0;
    /// The equipment in the bag (beibao).
    virtual void GetNetHeroBeiBao(const Value& content) = 0;
    /// A piece was put on.
    virtual void GetNetHeroPutArmPos(const Value& content) = 0;
    /// A piece was taken off.
    virtual void GetNetHeroCutArmPos(const Value& content) = 0;
    /// One hero's equipment (zhuangbei).
    virtual void GetNetFlushHeroZhuangBei(const Value& content) = 0;
    /// The result of a dismissal.
    virtual void DeleteHero(const Value& content) = 0;
    /// The passive (beidong) skills.
    virtual void GetNetHeroBeiDongSkill(const Value& content) = 0;
    /// The active (zhudong) skills.
    virtual void GetNetHeroZhuDongSkill(const Value& content) = 0;
    virtual void freshHeroUI() = 0;
    virtual void freshHeroFresh() = 0;
    /// A skill's upgrade has begun.
    virtual void getNewSkillTime(const Value& content) = 0;
    virtual void learnNewSkill(const Value& content) = 0;
    /// The hero data holds a new strengthening record.
    virtual void showEquipInfo(int equipId) = 0;
    /// A piece in the bag was strengthened.
    virtual void changeEquipID(int newId) = 0;
    /// A worn piece was strengthened.
    virtual void changeHeroEquipID(int newId, int heroId, int position) = 0;
};

/// The hero screen's places, items and guide steps.
class IHeroScreen {
public:
    virtual ~IHeroScreen() = default;
    /// The new number of hero places.
    virtual void handleAddResult(int total) = 0;
    /// A hero's arm type (BZ, bingzhong) was upgraded.
    virtual void handleUpBZResult(const Value& content) = 0;
    /// The usable items of the items tab.
    virtual void getHeroBeiBaoWare(const Value& content) = 0;
    /// The bag has changed.
    virtual void updateMir() = 0;
    /// The main screen's part of closing it, called after `close`.
    virtual void close2() = 0;
    /// Moves the guide's prompt onto the screen.
    virtual void changeXSPosition() = 0;
    /// The role has reached the level at which heroes may be dismissed.
    virtual void showDelHero() = 0;
};

/// Hero training (xunlian). It is also an IRoleLevel and an ISpeedUp.
class IHeroXunLian {
public:
    virtual ~IHeroXunLian() = default;
    /// A page of the training list.
    virtual void GetNetHeroXunLianMsg(const Value& content) = 0;
    /// A training has started.
    virtual void GetNetHeroXunLianTime(const Value& content) = 0;
    /// Content 1: a training has stopped.
    virtual void GetNetStopHeroXunLian(const Value& content) = 0;
};

/// Another player's heroes.
class IOtherPlayer {
public:
    virtual ~IOtherPlayer() = default;
    /// A page of that player's heroes.
    virtual void addDataToList(const Value& content) = 0;
    /// One of them.
    virtual void showCurrentHeroMsg(const Value& content) = 0;
};

} // namespace velbor
