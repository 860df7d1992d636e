// The workshop: mines assembled in timed batches, and refined at once. The client takes any reply to either as a
// success, so a refusal is a message of its own.

#include "sandbox/feature.h"
#include "sandbox/game/purchases.h"

namespace velbor::sandbox {
namespace {

constexpr int assemblyKind = 3;
constexpr int plainMine = 51110;
constexpr std::array materialsOfOne{Stack{13000, 2}, Stack{13100, 1}, Stack{13110, 1}};
constexpr int copperForOne = 50;
constexpr int secondsForOne = 60;
constexpr int largestBatch = 50;
constexpr std::size_t productionSlots = 3;

struct Batch {
    int id = 0;
    Stack mines;
    std::int64_t deadline = 0;
};

/// A player's running batches. Each goes into the bag when it is due, or as soon after as there is room.
class Production {
public:
    // This batch skips the checks and the price in assemble, and runs 4500 seconds where assemble
    // would give fifty mines 3000.
    explicit Production(Player& player) : player(player) {
        if (player.account == Account::veteran)
            start({plainMine, largestBatch}, 75 * secondsForOne);
    }

    // The reference points into the vector and is good only until batches next changes, so take
    // what is needed from it at once.
    const Batch& start(Stack mines, int seconds) {
        batches.push_back({player.world.newId(), mines, player.world.seconds() + seconds});
        deliverIn(seconds);
        return batches.back();
    }

    void deliver() {
        const auto now = player.world.seconds();
        // The test itself hands over the mines: a batch is erased only if it is due and grant
        // succeeds. The deadline must be tested first, or mines would be granted early. A batch
        // that is refused stays in the list.
        std::erase_if(batches,
            [&](const Batch& batch) { return batch.deadline <= now && grant(player, {.items = {batch.mines}}); });
        if (!batches.empty()) {
            const auto next = std::ranges::min(batches, {}, &Batch::deadline).deadline;
            // Waits for the earliest deadline, or a minute if that has passed and the batch was
            // refused. At time 1000, with batches due at 900 and 1300, the next try is in 60
            // seconds; with only the later one it is in 300.
            deliverIn(next > now ? next - now : secondsForOne);
        }
    }

    /// Null for an unknown id.
    std::int64_t* deadlineOf(int batchId) {
        // The pointer leads into the vector, so it must be used before a batch is added or
        // removed.
        const auto batch = std::ranges::find(batches, batchId, &Batch::id);
        return batch == batches.end() ? nullptr : &batch->deadline;
    }

    std::vector<Batch> batches;

private:
    void deliverIn(std::int64_t seconds) {
        // The callback returns to this very object, so a copied or moved Production would leave
        // its timers with the old one.
        Clock::get().after(player.world, std::chrono::seconds{seconds}, [this] { deliver(); });
    }

    Player& player;
};

/// What one refined mine takes, by the mine made and the mine used.
struct Refinements {
    struct Cost {
        int units;
        int copper;
    };

    Refinements() {
        // The first two columns, the mine made and the mine used, form the key; the next two are
        // units and copper. If a pair appears twice, the later row wins.
        for (const auto& row : readSheet("FactroyFormula"))
            costs[{row.toInt(0), row.toInt(1)}] = {row.toInt(2), row.toInt(3)};
    }

    bool uses(int mineId) const {
        // The key is sorted by the mine made, so finding a mine by its use means going through the
        // entries.
        return std::ranges::any_of(costs, [&](const auto& entry) { return entry.first.second == mineId; });
    }

    std::map<std::pair<int, int>, Cost> costs;
};

// Three mines take 6 of item 13000 and 3 each of 13100 and 13110.
Stacks materialsFor(int mines) {
    Stacks materials;
    for (const Stack& each : materialsOfOne)
        materials.push_back({each.id, each.count * mines});
    return materials;
}

void sendFormula(const Request& request) {
    if (request["id"].toInt() != plainMine)
        return tell(request.player, "没有这种地雷的图纸");
    Value needs = Value::array();
    for (const Stack& each : materialsOfOne)
        needs.append(Value::array({each.id, each.count, request.player.bag.count(each.id)}));
    request.reply(
        Value::object({{"id", plainMine}, {"other", Value::array({copperForOne, secondsForOne})}, {"need", needs}}));
}

void listMissingMaterials(Player& player, const QuickBuyAsked& asked) {
    if (asked.wanted.id != plainMine)
        return;
    // The answer is left in the event itself. It is cleared only after the id is known to be the
    // plain mine, so a question about another item keeps what it holds.
    asked.missing.clear();
    for (const Stack& needed : materialsFor(asked.wanted.count))
        if (const int lacking = needed.count - player.bag.count(needed.id); lacking > 0)
            asked.missing.push_back({needed.id, lacking});
}

void sendBatches(const Request& request) {
    Value buffers = Value::array();
    // A batch that is due but still waiting for room is listed as well, with no time left above 0.
    for (const Batch& batch : request.player.state<Production>().batches)
        buffers.append(
            Value::array({batch.id, batch.mines.id, batch.mines.count, batch.deadline - request.world.seconds()}));
    request.reply(Value::object({{"buff", buffers}}));
}

void assemble(const Request& request) {
    Player& player = request.player;
    auto& production = player.state<Production>();
    const int count = request["num"].toInt();
    if (request["id"].toInt() != plainMine || count < 1 || count > largestBatch)
        return tell(player, "没有这种地雷的图纸");
    // Batches waiting for room in the bag count too, so a full bag can keep the queue closed after
    // their time is up.
    if (production.batches.size() >= productionSlots)
        return tell(player, "生产队列已满");
    // Payment is the last step that can refuse. All other checks come before it, so nothing is
    // charged for a batch that does not start.
    if (!payOrRefuse(player, {.copper = copperForOne * count, .items = materialsFor(count)}))
        return;
    const int seconds = secondsForOne * count;
    const int batchId = production.start({plainMine, count}, seconds).id;
    player.push(Attribute::productionBuffer, "buf", Value::array({assemblyKind, batchId, plainMine, count, seconds}));
    request.reply(Value::array({plainMine, count}));
    request.world.raise(player, DeedDone{DeedDone::mineAssembled, count});
}

void listRefinable(const Request& request) {
    // Adds up the stacks of one kind: 40 in one place and 20 in another are sent as a single entry
    // of 60.
    std::map<int, int> owned;
    for (const auto& [position, stack] : request.player.bag.stacks())
        if (request.world.state<Refinements>().uses(stack.id))
            owned[stack.id] += stack.count;
    Value mines = Value::array();
    for (const auto& [id, count] : owned)
        mines.append(Value::array({id, count}));
    request.reply(mines);
}

void refine(const Request& request) {
    const int source = request["oid"].toInt();
    const Stack made{request["nid"].toInt(), request["num"].toInt()};
    const auto& costs = request.world.state<Refinements>().costs;
    // The pair must be known before costs.at is called below, which throws on a missing key.
    if (!costs.contains({made.id, source}) || made.count < 1 || made.count > 99)
        return tell(request.player, "不能这样精炼");
    const auto [units, copper] = costs.at({made.id, source});
    // Price and product go into one call, so a refusal ends the request before any reply or gain
    // is shown. A formula of 3 units and 20 copper, made 4 times, takes 12 mines and 80 copper.
    if (!tradeOrRefuse(request.player, {.copper = copper * made.count, .items = {{source, units * made.count}}},
            {.items = {made}}))
        return;
    request.reply(Value::array({source, made.id, made.count}));
    showGains(request.player, {made});
    request.world.raise(request.player, DeedDone{DeedDone::mineRefined, made.count});
}

} // namespace

void installWorkshop(World& world) {
    world.on(CProtocol::MSG_NET_OPEN_ZUOFAN, [](const Request& request) { request.reply(); });
    world.on(CProtocol::MSG_ZUOFAN_PAGE, sendBatches);
    world.on(CProtocol::MSG_NET_DILEI_CL, sendFormula);
    world.on(CProtocol::MSG_DILEI_GROUP, assemble);
    world.on(CProtocol::MSG_GET_JL_ITEMS, listRefinable);
    world.on(CProtocol::MSG_HECHEN_GROUP, refine);
    world.when<QuickBuyAsked>(listMissingMaterials);
    // Once a purchase has moved the deadline, deliver runs at once: it hands over the batch if it
    // is now due, and otherwise sets a timer for the new time.
    offerSpeedup(
        world, {.offer = CProtocol::MSG_GET_ZUOFAN_SPEED_INF,
                   .purchase = CProtocol::MSG_SPEED_UP_ZUOFAN,
                   .deadline =
                       [](const Request& request) {
                           return request.player.state<Production>().deadlineOf(request["bid"].toInt());
                       },
                   .onShortened = [](const Request& request) { request.player.state<Production>().deliver(); }});
}

} // namespace velbor::sandbox
