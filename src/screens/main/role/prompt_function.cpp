/*
 * A card with a picture, a text and a link, all chosen by a numbered kind. `getPromotion` fills it
 * and remembers the kind, and the link later switches on that kind to send a request, load a
 * module or start the walk to the tavern.
 */
#include "screens/main/role/prompt_function.h"

#include "data/role/role_data.h"
#include "net/requests/heroes.h"
#include "net/requests/role.h"
#include "net/requests/workshop.h"
#include "screens/main/guide/tavern_walk.h"
#include "widgets/game_comp_event.h"

namespace velbor {
namespace {

/// A kind's text is that of the keys from `firstKey` up to the link's.
struct CardFace {
    const char* picture;
    int firstKey;
    int linkKey;
};

// The order must follow `Kind`, since a row is found by subtracting `promotion`: `training` is 2
// and takes row 1. A new kind needs its row at the matching place and the range check in
// `getPromotion` widened.
constexpr CardFace faces[] = {{"tishengjunxian", 4, 6}, {"xunlian", 7, 10}, {"qianghua", 11, 14}, {"liandan", 15, 17},
    {"jiuguan", 18, 20}, {"jiuguan", 21, 24}};

QString cardText(int key) {
    return mainText("promtfunction" + str(key));
}

} // namespace

promptFunction::promptFunction() : Node({.at = {380, 220}, .visible = false}), JX(RoleData::get().currentJunXian) {
    background.setTaps(Taps::solid);
}

void promptFunction::getPromotion(int id) {
    if (id < promotion || id > tavernByRank)
        return;
    type = id;
    const CardFace& face = faces[id - promotion];
    QString sentence;
    // The link's key is excluded here and becomes the button's label below. Training joins the
    // texts 7, 8 and 9, and labels the link with 10.
    for (int key = face.firstKey; key < face.linkKey; ++key)
        sentence += cardText(key);
    _image.setSource(QString{"images/zhujiemian/"} + face.picture + ".png");
    _promotion.setMarkup(Markup::trusted(sentence));
    _openFunction.setLabel(cardText(face.linkKey));
    // Whether a promotion is due depends on merit and level, so `RankProgress` sets the visibility
    // for that kind itself.
    if (id != promotion)
        show();
}

void promptFunction::openFunction() {
    hide();
    switch (type) {
    case promotion:
        RoleData::get().directToroleInfo = 1;
        CToS::CToS_SendPlayJunXian(JX);
        // `RankProgress` listens for this event on the card and clears its hint flag.
        dispatch({.type = GameCompEvent::TSKUANG, .param = "jx"});
        break;
    case training:
        return CToS::CToS_OpenHeroXunLian(1);
    case strengthening:
        return loadModule(ModuleDictionary::QIANGHUA);
    case workshop:
        return CToS::CToS_OpenWorkShop();
    case tavern:
    case tavernByRank:
        return walkToTavern();
    }
}

} // namespace velbor
