// The player ranking: by level, then by military rank.

#include "sandbox/feature.h"

namespace velbor::sandbox {
namespace {

constexpr int rowsPerPage = 10;

void sendPage(const Request& request) {
    auto players = request.world.players();
    // The pair compares level first: level 30 with rank 2 comes before level 29 with rank 9.
    // Players equal in both keep their order from the world's list.
    std::ranges::stable_sort(players, std::greater{}, [](const Player* player) {
        return std::pair{player->level, player->rank};
    });
    const int count = static_cast<int>(players.size());
    // Rounds up: 10 players fill one page, 11 need two. Even a count of 0 gives 1, so the clamp
    // below has a valid range.
    const int pages = (count - 1) / rowsPerPage + 1;
    const int page = std::clamp(request["page"].toInt(), 1, pages);

    Value rows = Value::array();
    for (int index = (page - 1) * rowsPerPage; index < std::min(page * rowsPerPage, count); ++index) {
        const Player& player = *players[index];
        rows.append(Value::array({index + 1, player.name, player.level, player.rank, player.merit, player.groupName}));
    }
    // Searched in the whole ranking, so it holds whichever page is shown.
    const auto ownPlace = std::ranges::find(players, &request.player) - players.begin() + 1;
    request.reply(Value::object({{"page", page}, {"total", pages}, {"sel", ownPlace}, {"inf", rows}}));
}

} // namespace

void installRanking(World& world) {
    world.on(CProtocol::MSG_GET_USR_RANK, sendPage);
}

} // namespace velbor::sandbox
