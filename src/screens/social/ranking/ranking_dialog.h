#pragma once

#include "contracts/social.h"
#include "screens/social/ranking/rank_row.h"
#include "shell/bundle.h"
#include "shell/module.h"
#include "stage/row.h"
#include "widgets/answer_wait.h"
#include "widgets/pagers.h"
#include "widgets/window.h"

namespace velbor {

/// The player ranking, a page at a time. It is no dialog: it opens again just as it was left, and stays open when the
/// dialogs are closed.
class RankingDialog final : public Module, public IRanking {
public:
    void init() override;
    void close() override;

private:
    void showPage(const Value& content);
    void askForPage(int page);

    Bundle text{"RankingDialog"};
    Window& window = add<Window>(
        "window", {.size = {1016, 640}, .title = text("title"), .onClose = [this] { close(); }, .centred = true});
    Picture& poster = window.add<Picture>("poster", {.at = {24, 58}, .source = "images/ranking/poster"});
    Button& _playerIndex = window.add<Button>(
        "_playerIndex", {.at = {24, 574}, .size = {230, 44}, .label = text("RankString1"), .skin = "tab"});
    Picture& ground = window.add<Picture>("ground", {.at = {264, 58}, .size = {728, 508}, .source = "panel"});
    OneRankInfo& headings = ground.add<OneRankInfo>("headings", {.at = {8, 0}});
    Row<OneRankInfo>& _info = ground.add<Row<OneRankInfo>>("_info", {.at = {8, 38}, .count = 10, .rowPitch = 41.5});
    OneRankInfo& _infoself = ground.add<OneRankInfo>("_infoself", {.at = {8, 460}, .visible = false});
    PageControl& _pageControl = window.add<PageControl>("_pageControl", {.at = {416, 574}, .visible = false});
    AnswerWait& wait = ground.add<AnswerWait>("wait", {.at = {0, 38}, .size = {728, 470}});
};

} // namespace velbor
