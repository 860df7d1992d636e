// What the shopkeepers stock, and the mall. Buying from a shopkeeper is in item_trade.cpp.

#include "sandbox/feature.h"
#include "sandbox/game/purchases.h"
#include "sandbox/game/story.h"

namespace velbor::sandbox {
namespace {

constexpr int armourer = 205;
constexpr std::array sundries{
    13000, 13001, 13100, 13101, 13110, 13120, 13130, 14050, 14051, 14052, 16000, 17020, 17021, 17022};

struct MallGood {
    // These numbers go to the client and are compared with the pay type it sends back, so gold has
    // to stay 1 and coupons 2.
    enum SoldFor { gold = 1, coupons, either };
    int id;
    int price;
    SoldFor soldFor = either;
};

constexpr MallGood mallGoods[] = {{14050, 3}, {14051, 10}, {14052, 40}, {14101, 10}, {14102, 10}, {14103, 10},
    {14104, 10}, {14105, 10}, {11030, 10}, {11032, 40}, {16001, 20}, {16002, 80, MallGood::gold},
    {17021, 15, MallGood::coupons}, {17022, 30}, {17052, 60, MallGood::gold}, {17042, 50}, {51310, 18},
    {34700, 500, MallGood::gold}};

/// The armourer sells the four common grades, as far as the player's level allows.
std::vector<int> equipmentFor(const Player& player) {
    std::vector<int> pieces;
    // The hundreds digit of the id tells the grade, and 0 to 3 pass: an id ending in 345 is sold,
    // one ending in 445 is not.
    for (const auto& [id, kind] : player.world.catalogue.equipments)
        if (id / 100 % 10 < 4 && kind.level <= player.level)
            pieces.push_back(id);
    return pieces;
}

// Called for whatever function is chosen at an NPC, so other choices have to be passed over.
void openShop(Player& player, const NpcFunctionChosen& choice) {
    if (choice.function != npcFunction::shop)
        return;
    Value prices = Value::object();
    // The array is copied into a vector because both branches must have one type. The temporary
    // lives until the loop ends.
    for (const int id : choice.npc == armourer ? equipmentFor(player) : std::vector(sundries.begin(), sundries.end()))
        prices.set(str(id), shopPrice(player.world.catalogue, id));
    player.send(CProtocol::MSG_NET_STORE, Value::object({{"sell", prices}, {"type", 1}}));
}

void listMall(const Request& request) {
    Value goods = Value::object();
    // A good that the catalogue does not know is left out of the list, as it has no name or
    // picture to show.
    for (const MallGood& good : mallGoods)
        if (const ItemKind* item = request.world.catalogue.item(good.id))
            goods.set(str(good.id), Value::array({item->picture, item->name, good.price, int{good.soldFor}}));
    request.reply(goods);
}

void buyInMall(const Request& request) {
    const Stack wanted{request["id"].toInt(), request["num"].toInt()};
    const int payType = request["type"].toInt();
    const auto good = std::ranges::find(mallGoods, wanted.id, &MallGood::id);
    // The end test has to come before good is read. The limit of 99 also keeps the total small:
    // the dearest good comes to 99 * 500 = 49,500.
    if (good == std::end(mallGoods) || wanted.count < 1 || wanted.count > 99)
        return tell(request.player, "没有这件商品");
    // A good marked either passes with whatever pay type was sent, and premiumPrice then turns
    // that type into a price.
    if (good->soldFor != MallGood::either && good->soldFor != payType)
        return tell(request.player, "这件商品不收这种货币");
    if (!tradeOrRefuse(request.player, premiumPrice(payType, good->price * wanted.count), {.items = {wanted}}))
        return;
    // Reached only when the trade went through, so a refused purchase shows no gains and counts as
    // no deed.
    showGains(request.player, {wanted});
    request.world.raise(request.player, DeedDone{DeedDone::itemBought});
}

} // namespace

void installShops(World& world) {
    world.when<NpcFunctionChosen>(openShop);
    world.on(CProtocol::MSG_NET_SHOP, listMall);
    world.on(CProtocol::MSG_STORE_BUY_ITEM, buyInMall);
}

} // namespace velbor::sandbox
