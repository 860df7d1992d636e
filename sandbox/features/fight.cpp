// Fights against the foes on the maps, watched or quick, and the rounds of every fight.

#include "sandbox/feature.h"
#include "sandbox/game/fights.h"

namespace velbor::sandbox {
namespace {

// Starts fights against the teams of fightTeam.xml, either from a talk with an NPC or as a quick
// fight by team number. FoeTeams reads the sheet once into ready Encounters and links story NPCs
// to them, and both ways of fighting look their foe up there. The fight itself is run by fight();
// the code here checks the conditions, takes the stamina for a quick fight and reports what was
// gained.
constexpr int fightFunction = 1;
constexpr int quickFightStamina = 5;
/// The foes outnumber a player who only follows the story, so each is weaker than a hero.
constexpr int foeStrengthPercent = 60;

/// The rows of fightTeam.xml by team, each with the background of the NPC that leads it.
struct FoeTeams {
    /// The first cell only names the team.
    enum Column { name, team, enemies, copper, experience, firstItem };

    // The teams have to be read first, because an NPC is linked only if its team is in the sheet.
    // When several NPCs lead one team, the last one listed sets the background.
    explicit FoeTeams(World& world) {
        for (const auto& row : readSheet("fightTeam"))
            teams[row.toInt(team)] = read(row, world.catalogue);
        for (const Value& npc : world.catalogue.story["npcs"].items())
            if (const auto team = teams.find(npc["fightTeam"].toInt()); team != teams.end()) {
                team->second.background = npc["background"].toInt();
                teamOfNpc[npc["id"].toInt()] = team->first;
            }
    }

    static Encounter read(const Spreadsheet::Row& row, const Catalogue& catalogue) {
        const QStringList figures = row.text(enemies).split(',');
        std::vector<Troop> troops;
        // Each troop takes three figures in a row, and an incomplete group at the end is ignored:
        // seven figures make two troops.
        for (qsizetype at = 0; at + 2 < figures.size(); at += 3)
            troops.push_back({toInt(figures[at]), toInt(figures[at + 1]), toInt(figures[at + 2])});
        Spoils spoils{.copper = row.toInt(copper), .exp = row.toInt(experience)};
        // All columns from firstItem on hold items, so a row may list as many as it needs.
        for (int column = firstItem; column < row.size(); ++column)
            spoils.items.push_back(row.toInt(column));
        return {.opponent = row.toInt(team),
            .defenders = enemyArmy(catalogue, troops, foeStrengthPercent),
            .spoils = spoils};
    }

    std::map<int, Encounter> teams;
    std::map<int, int> teamOfNpc;
};

// Answers whether the NPC has a team to fight, not whether the fight was won. The lookup by at()
// cannot miss, as the constructor links NPCs only to teams it has read.
bool fightNpc(Player& player, int npc) {
    const auto& foes = player.world.state<FoeTeams>();
    const auto team = foes.teamOfNpc.find(npc);
    if (team != foes.teamOfNpc.end())
        fight(player, foes.teams.at(team->second));
    return team != foes.teamOfNpc.end();
}

Value describeGains(Player& player, const Spoils& gained) {
    Value items = Value::array();
    for (const int itemId : gained.items)
        items.append(Value::array({itemId, 1}));
    Value experience = Value::array();
    // Each hero in the formation is listed with the full experience; it is not divided among them.
    for (const Hero* hero : player.formation())
        experience.append(Value::array({hero->name, gained.exp}));
    return Value::array({gained.copper, items, experience});
}

void quickFight(const Request& request) {
    Player& player = request.player;
    const auto& teams = request.world.state<FoeTeams>().teams;
    const auto team = teams.find(request["team"].toInt());
    if (team == teams.end())
        return tell(player, "这里没有敌军。");
    if (player.formation().empty())
        return tell(player, noFormation);
    // Stamina is taken last, after the team and the formation are known to be there, so a request
    // refused for those costs nothing.
    if (!payOrRefuse(player, {.stamina = quickFightStamina}))
        return;
    // A copy, because the team is shared by all players of this world: hiding the shared one would
    // also hide later fights against its NPC.
    Encounter encounter = team->second;
    encounter.isShown = false;
    if (const auto result = fight(player, encounter))
        request.reply(describeGains(player, result->gained));
}

} // namespace

void installFight(World& world) {
    world.when<NpcFunctionChosen>([](Player& player, const NpcFunctionChosen& chosen) {
        if (chosen.function == fightFunction)
            fightNpc(player, chosen.npc);
    });
    world.on(CProtocol::MSG_FIGHT_EX_ROUND_DATA, [](const Request& request) {
        request.reply(describeRound(request.world, request["fid"].toInt(), request["idx"].toInt()));
    });
    world.on(CProtocol::MSG_HAS_OUT_HEROS,
        [](const Request& request) { request.reply(request.player.formation().empty() ? 0 : 1); });
    world.on(CProtocol::MSG_QUICK_FIGHT, quickFight);
    world.addCommand("/fight 1406", [](Player& player, const QString& npc) { return fightNpc(player, toInt(npc)); });
}

} // namespace velbor::sandbox
