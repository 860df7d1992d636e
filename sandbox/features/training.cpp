// Hero training: copper and hours for experience. A hero who trains does not fight.

#include "sandbox/feature.h"
#include "sandbox/game/purchases.h"

#include <algorithm>
#include <set>

namespace velbor::sandbox {
namespace {

using namespace CProtocol;

constexpr int heroesOnAPage = 10;
constexpr int mostHours = 10;
constexpr int hour = 3600;

/// The experience is handed out when the course ends or is stopped.
struct Course {
    // The full length and the full reward of the course, fixed at the start. A speedup moves only
    // endsAt, so the share that endCourse works out from the two rises with it.
    int seconds = 0;
    int exp = 0;
    std::int64_t endsAt = 0;
};

// Keyed by hero id. An entry goes in when begin marks the hero as training and comes out in
// endCourse, which puts the hero back on duty; the two must change together.
struct Courses {
    std::map<int, Course> byHero;
};

Course* courseOf(Player& player, int heroId) {
    auto& courses = player.state<Courses>().byHero;
    const auto found = courses.find(heroId);
    return found == courses.end() ? nullptr : &found->second;
}

// An overdue course has 0 left, and none has more than its whole length, so the elapsed time in
// endCourse stays between 0 and the full course.
int secondsLeft(const World& world, const Course& course) {
    return std::clamp(truncated(course.endsAt - world.seconds()), 0, course.seconds);
}

void endCourse(Player& player, Hero& hero, const Course& course) {
    const std::int64_t elapsed = course.seconds - secondsLeft(player.world, course);
    // Pays for the part that has run: a course of 7200 seconds worth 1400, stopped after 1800,
    // gives 1400 * 1800 / 7200 = 350. Elapsed is 64 bits wide, so the product is too.
    hero.gainExp(truncated(course.exp * elapsed / course.seconds), Player::maxLevel);
    hero.status = Hero::onDuty;
    // This must stay last, because course refers to the very entry that is erased.
    player.state<Courses>().byHero.erase(hero.id);
}

void endDueCourses(Player& player) {
    // The loop walks the heroes and not the map, so the erasing in endCourse does not disturb it.
    for (Hero& hero : player.heroes)
        if (const Course* course = courseOf(player, hero.id); course && secondsLeft(player.world, *course) == 0)
            endCourse(player, hero, *course);
}

/// So that heroes are back on duty in time, with nobody looking at the list.
void lookInAfter(Player& player, int seconds) {
    // The extra second puts the look past the deadline. One that came too early would end nothing,
    // and endDueCourses does not set another.
    Clock::get().after(player.world, std::chrono::seconds{seconds + 1}, [&player] { endDueCourses(player); });
}

Value recordOf(Player& player, const Hero& hero) {
    const Course* running = courseOf(player, hero.id);
    // A hero without a course is listed with an empty one, which makes the length, the time left
    // and the experience all 0.
    const Course course = running ? *running : Course{};
    return Value::array({hero.id, hero.name, str(hero.shape), static_cast<int>(hero.status), hero.grade, hero.troop,
        hero.level, hero.expForNextLevel() - hero.exp, course.seconds, secondsLeft(player.world, course), course.exp});
}

void listPage(const Request& request) {
    Player& player = request.player;
    // Courses that are due end first, so that the page shows their heroes on duty and with their
    // new experience.
    endDueCourses(player);
    const int count = static_cast<int>(player.heroes.size());
    // Ten heroes fill one page, eleven need two, and none still give one.
    const int pages = std::max(count - 1, 0) / heroesOnAPage + 1;
    const int first = (std::clamp(request["page"].toInt(), 1, pages) - 1) * heroesOnAPage;
    Value heroes = Value::array();
    for (int index = first; index < std::min(first + heroesOnAPage, count); ++index)
        heroes.append(recordOf(player, player.heroes[index]));
    player.send(MSG_HEROS_TRAIN_INF, Value::object({{"heros", heroes}, {"pages", pages}}));
}

// Works in two passes: the first picks the heroes and adds up the price, the second changes them
// once it is paid. A refused payment therefore leaves every hero as he was. Ids that cannot train
// are passed over, and the call fails only if none is left.
bool begin(Player& player, const Value& heroIds, int hours) {
    std::set<Hero*> pupils;
    int copper = 0;
    for (const Value& id : heroIds.items()) {
        Hero* hero = player.hero(id.toInt());
        const bool mayTrain = hero && hero->status != Hero::training && hero->level <= player.level;
        // The set makes a hero named twice count and cost once. At level 20 an hour costs 4000 *
        // 20 / 120 + 1 = 667, so three hours cost 2001.
        if (mayTrain && pupils.insert(hero).second)
            copper += (4000 * hero->level / (hero->level + 100) + 1) * hours;
    }
    if (pupils.empty() || !payOrRefuse(player, {.copper = copper}))
        return false;
    for (Hero* hero : pupils) {
        hero->status = Hero::training;
        player.state<Courses>().byHero[hero->id] = {.seconds = hours * hour,
            .exp = (200 + 5 * hero->level * hero->level) * hours,
            .endsAt = player.world.seconds() + hours * hour};
    }
    lookInAfter(player, hours * hour);
    player.world.raise(player, DeedDone{DeedDone::heroTrained, static_cast<int>(pupils.size())});
    return true;
}

void startTraining(const Request& request) {
    const int hours = request["time"].toInt();
    // The hours are checked before begin runs, which also keeps the course length, a divisor in
    // endCourse, above 0.
    request.reply(hours >= 1 && hours <= mostHours && begin(request.player, request["hid"], hours) ? 1 : 0);
}

void stopTraining(const Request& request) {
    int stopped = 0;
    for (const Value& id : request["hid"].items()) {
        Hero* hero = request.player.hero(id.toInt());
        // An id given twice does no harm to the reward: the first pass erased the course, so the
        // second finds none.
        if (const Course* course = hero ? courseOf(request.player, hero->id) : nullptr) {
            endCourse(request.player, *hero, *course);
            stopped = 1;
        }
    }
    request.reply(stopped);
}

// Points at the deadline inside the stored course, so a change made through it takes effect there.
// Null if the hero is not training.
std::int64_t* deadlineOf(const Request& request) {
    Course* course = courseOf(request.player, request["hid"].toInt());
    return course ? &course->endsAt : nullptr;
}

// The look set by begin was timed for the old deadline. A course that is still running needs a new
// one for the earlier time.
void onShortened(const Request& request) {
    endDueCourses(request.player);
    if (const Course* course = courseOf(request.player, request["hid"].toInt()))
        lookInAfter(request.player, secondsLeft(request.world, *course));
}

} // namespace

void installTraining(World& world) {
    world.on(MSG_OPEN_HERO_TRAIN, listPage);
    world.on(MSG_HERO_START_TRAIN, startTraining);
    world.on(MSG_STOP_TRAIN, stopTraining);
    offerSpeedup(world, {.offer = MSG_GET_HERO_TRAIN_SPEED_INF,
                            .purchase = MSG_SPEED_UP_HERO_TRAIN,
                            .deadline = deadlineOf,
                            .onShortened = onShortened});
}

} // namespace velbor::sandbox
