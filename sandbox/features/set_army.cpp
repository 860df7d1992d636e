/*
 * Prepares a player's side for a fight: which heroes stand on which cells, which cells are open,
 * and where mines lie. The client sends a whole formation or mine layout, which replaces the
 * stored one. A formation with a single bad row is refused outright, while a mine layout keeps the
 * rows that are allowed. Buying a cell sets a bit in boughtCells, and storing a formation reads it
 * through isOpen.
 */
#include "sandbox/feature.h"
#include "sandbox/game/army.h"

#include <bit>

namespace velbor::sandbox {
namespace {

constexpr int freeCells = 5;
constexpr int cellCount = 15;
constexpr int minePositions = 20;
constexpr int fullStamina = 100;

// As the client's questions name them.
constexpr int goldForMiddleCell = 20;
constexpr int goldForFrontCell = 50;

// Cells 1 to 5 are free. Cell 6 is bit 0 of boughtCells and cell 15 is bit 9; the earlier tests
// keep the shift within that range.
bool isOpen(const Player& player, int cell) {
    return cell >= 1 && cell <= cellCount &&
           (cell <= freeCells || (player.boughtCells >> (cell - freeCells - 1) & 1) != 0);
}

// One mine, and one more for each step reached: rank 4 may lay 1, rank 12 may lay 4, and rank 34
// the full 10.
int mineLimit(int rank) {
    return 1 + static_cast<int>(std::ranges::count_if(
                   std::array{5, 9, 12, 15, 18, 22, 26, 30, 34}, [rank](int step) { return rank >= step; }));
}

void listHeroes(const Request& request) {
    Value rows = Value::array();
    for (const Hero& hero : request.player.heroes) {
        const int life = hero.attributes(request.world.catalogue).life;
        rows.append(Value::array({hero.id, hero.shape, hero.name, int{hero.status}, hero.grade, hero.troop, hero.level,
            life, life, fullStamina, hero.cell}));
    }
    request.reply(Value::object({{"heros", rows}}));
}

void storeFormation(const Request& request) {
    Player& player = request.player;
    // Collects the new formation without touching the old. Being keyed by cell, it also exposes
    // two heroes on one cell, because the second emplace fails.
    std::map<int, Hero*> placed;
    for (const Value& row : request["hlst"].items()) {
        Hero* const hero = player.hero(row[0].toInt());
        const int cell = row[1].toInt();
        if (!hero || hero->status == Hero::training || !isOpen(player, cell) || !placed.emplace(cell, hero).second)
            return tell(player, "这样的阵型无法出战。");
    }
    if (placed.empty() || std::ssize(placed) > player.formationLimit())
        return tell(player, "上阵人数不符合军衔的要求。");

    // From here on nothing can be refused. Clearing every cell first takes the heroes that the new
    // formation leaves out off the field.
    for (Hero& hero : player.heroes)
        hero.cell = 0;
    for (const auto& [cell, hero] : placed) {
        hero->cell = cell;
        hero->status = Hero::onDuty;
    }
}

void sellCell(const Request& request) {
    Player& player = request.player;
    const auto bit = static_cast<unsigned>(request["p"].toInt());
    // The client names a cell by its bit: 1 is cell 6, 32 is cell 11. A value of 0 gives no cell
    // and fails the single-bit test.
    const int cell = freeCells + 1 + std::countr_zero(bit);
    if (!std::has_single_bit(bit) || cell > cellCount || isOpen(player, cell))
        return tell(player, "这个阵位无法开启。");
    // Cells 6 to 10 cost 20 gold, cells 11 to 15 cost 50. The bit is set only after payment.
    if (!payOrRefuse(player, {.gold = cell > 2 * freeCells ? goldForFrontCell : goldForMiddleCell}))
        return;
    player.boughtCells |= bit;
    request.reply(Value::object({{"OFP", player.boughtCells}}));
}

void listMines(const Request& request) {
    Value stock = Value::array();
    for (const auto& [position, stack] : request.player.bag.stacks())
        if (isMine(stack.id))
            stock.append(Value::array({stack.id, stack.count}));
    Value layout = Value::array();
    for (const auto& [position, mine] : armedMines(request.player))
        layout.append(Value::array({mine, position}));
    request.reply(Value::object({{"its", stock}, {"BFP", layout}}));
}

/// Keeps as much of the layout as the field and the rank allow. A mine that the bag lacks is simply not armed.
void storeMines(const Request& request) {
    MineLayout& layout = request.player.state<LaidMines>().layout;
    // The old layout goes first, so an empty list removes all mines.
    layout.clear();
    for (const Value& row : request["d"].items()) {
        const int mine = row[0].toInt();
        const int position = row[1].toInt();
        if (isMine(mine) && position >= 1 && position <= minePositions &&
            std::ssize(layout) < mineLimit(request.player.rank))
            layout[position] = mine;
    }
    request.reply();
}

} // namespace

void installSetArmy(World& world) {
    world.on(CProtocol::MSG_FIGHT_READY, listHeroes);
    world.on(CProtocol::MSG_FIGHT_READY_OK, storeFormation);
    world.on(CProtocol::MSG_NET_BUY_HERO_GRID, sellCell);
    world.on(CProtocol::MSG_GET_FIGHT_BOMB, listMines);
    world.on(CProtocol::MSG_SET_FIGHT_BOMB, storeMines);
}

} // namespace velbor::sandbox
