/*
 * Asks the server for one page of the ranking at a time and shows what comes back. init hooks up
 * the pager and the answer before it requests page 1; from then on a page change only sends a
 * request, and showPage fills the pager, the player's row and the list from the reply.
 */
#include "screens/social/ranking/ranking_dialog.h"

#include "contracts/guide.h"
#include "data/records.h"
#include "data/role/role_data.h"
#include "data/xin_shou_yin_dao_data.h"
#include "net/messages.h"
#include "net/requests/social.h"
#include "shell/sound.h"
#include "shell/tell.h"
#include "widgets/game_comp_event.h"

namespace velbor {

void RankingDialog::init() {
    headings.showHeadings();
    _infoself.setOff();
    _playerIndex.setSelected(true);
    on(GameCompEvent::CERTAIN_PAGE, [this](const Event& event) {
        event.stop();
        askForPage(event.param.toInt());
    });
    onMessage(*this, CProtocol::MSG_GET_USR_RANK, [this](const Value& content) { showPage(content); });

    playEffect(AllGameSound::OPEN);
    askForPage(1);
    playEffect(AllGameSound::SELECT);
}

void RankingDialog::close() {
    playEffect(AllGameSound::CLOSE);
    hide();
    // The step is held by reference, so setting it to none ends it in the shared guide data, and a
    // second close leaves the guide alone.
    if (GuideStep& step = XinShouYinDaoData::get().xsPromptStep; step == GuideStep::ranking) {
        tell(ModuleDictionary::MAINUI, &IGuide::showMCVisible, false, 0, false);
        step = GuideStep::none;
    }
}

void RankingDialog::askForPage(int page) {
    // The wait is given a request for the same page, and is set before the first one goes out.
    wait.expect(CProtocol::MSG_GET_USR_RANK, [page] { CToS::CToS_GetPlayerRank(page); });
    CToS::CToS_GetPlayerRank(page);
}

void RankingDialog::showPage(const Value& content) {
    const RoleData& role = RoleData::get();
    _pageControl.show();
    _pageControl.setPageInfo(content["page"].toInt(), content["total"].toInt());
    _infoself.showInfo(
        {content["sel"].toInt(), role.name, role.currentLevel, role.currentJunXian, role.groupName.value()});
    _info.showEach(
        recordsOf<RankEntry>(content["inf"]), [](OneRankInfo& row, const RankEntry& entry) { row.showInfo(entry); });
}

} // namespace velbor
