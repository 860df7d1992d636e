/*
 * Gives names to the ints that sendMessage sends and onMessage registers handlers for, together
 * with the connection's time settings. The namespaces separate the names only: the handler map in
 * CMsgObject is keyed by the bare number, so two constants of equal value are one message to it,
 * and the later registration displaces the earlier. The groups follow subject and not number, and
 * some are spread over several runs, so a range test cannot tell a message's group. Being
 * constexpr, the constants can serve as case labels, where two equal values in one switch do not
 * compile.
 */
#pragma once

// The protocol's vocabulary. The numbers are the server's; a request and its reply carry the same one.
// docs/protocol.md says which way each travels.

#include <chrono>

namespace velbor {

/// The connection's own messages and settings.
namespace GNetCfg {

// The local ids share one int space with those of the wire. A game message numbered 300 to 303
// would land on the same handler entry, so that block has to stay out of the namespaces below.
constexpr int MSG_NET_CONNECTED = 300;      ///< Local: the connection is made and the unsent requests are out.
// It follows a whole cycle, not a single failure: with NET_RETRY_NUM at 3 it comes after the
// fourth failed attempt.
constexpr int MSG_NET_CLOSED = 301;         ///< Local: every attempt of a cycle has failed.
// register_msg_func checks no id, so a handler for this one is accepted without complaint and then
// does not run.
constexpr int MSG_NET_HEART_BEAT = 302;     ///< On the wire, both ways; it never reaches a handler.
constexpr int MSG_NET_SECURITY_ERROR = 303; ///< Local: the device forbids the connection.

// These settings are bare ints whose unit stands only in the comment, unlike REPLY_TIMEOUT, whose
// type carries it. Code that builds a timer from them must convert: 1 second is 1000 for an
// interface that counts milliseconds.
constexpr int NET_TIMEOUT = 1;              ///< Seconds that one attempt is given.
// Counts the repeats alone: 3 means 1 + 3 = 4 attempts, which at a NET_TIMEOUT of 1 second add up
// to at most 4 seconds of trying. At 0 the first attempt would remain.
constexpr int NET_RETRY_NUM = 3;            ///< Attempts after the first of a cycle.
// REPLY_TIMEOUT is derived from this value, so a change moves both: 30 * 1300 gives 39000 ms, or
// 39 s, and 20 would give 26000 ms. The factor 1300 holds both the 1.3 and the step from seconds
// to milliseconds, which keeps the product in whole numbers.
constexpr int NET_HEART_BEAT_INTERVAL = 30; ///< Seconds between heartbeats.
// Much longer than the 39 s of REPLY_TIMEOUT, so an unsent request can outlive a line that is
// given up as dead and still go out on the next. Its 300 has nothing to do with MSG_NET_CONNECTED.
constexpr int COMMAND_OVERDUE_TIME = 300;   ///< Seconds for which an unsent request is still worth sending.

/// How long the connection waits for a heartbeat's answer before it takes the line for dead: the interval times 1.3.
/// Whatever waits for an answer waits as long before it says that the server does not answer.
constexpr std::chrono::milliseconds REPLY_TIMEOUT{NET_HEART_BEAT_INTERVAL * 1300};

} // namespace GNetCfg

/// The game's messages.
namespace CProtocol {

// Login state, newbie guide, attribute push and server questions
constexpr int MSG_NET_EXIT = 2;
constexpr int MSG_FINISH_GUIDE = 21;
constexpr int MSG_NET_FLASH_RES = 85;
constexpr int MSG_NET_ASK = 86;
// A message of its own, not the reply to MSG_NET_ASK: a reply carries its request's number, so one
// to 86 arrives as 86. Code that deals with both needs a handler for each.
constexpr int MSG_NET_ANSWER = 87;
constexpr int MSG_NET_KICKED = 99;
constexpr int C2S_DEBUG_OFFLINE = 223;
constexpr int C2S_RE_CONNECT = 226;

// Chat and notices
constexpr int MSG_NET_CHAT = 33;
// Separate from CHAT_SVR_AD, 514: a handler for one does not see the other.
constexpr int MSG_BROADCAST_AD = 241;
constexpr int CHAT_SVR_BROADCAST = 512;
constexpr int CHAT_SVR_LOGIN = 513;
constexpr int CHAT_SVR_AD = 514;
// Neither this name nor the CHAT_SVR_ ones begin with MSG_, so a text search for that prefix
// misses them.
constexpr int s2chat_hero_info_broad = 770;

// Items, bag, shops and mall
constexpr int MSG_NET_USER_ITEMS = 39;
constexpr int MSG_NET_SHOP = 41;
// Easily mixed up with MSG_STORE_BUY_ITEM, 58, and MSG_BUY_ITEMS, 127. All are plain ints, so the
// compiler accepts one in place of another and the mistake shows only at run time.
constexpr int MSG_NET_BUY = 48;
constexpr int MSG_NET_FLEX_USER_ITEMS = 49;
constexpr int MSG_NET_SSELL = 50;
constexpr int MSG_NET_STORE = 51;
constexpr int MSG_NET_ITEM_INFO = 52;
constexpr int MSG_NET_USE_ITEM = 53;
constexpr int MSG_STORE_BUY_ITEM = 58;
constexpr int MSG_GET_ITEM_TYPE = 71;
constexpr int MSG_GET_SELECT_ITEM_NEED = 126;
constexpr int MSG_BUY_ITEMS = 127;
constexpr int MSG_HERO_ITEM_ENDURE = 160;
constexpr int MSG_BAG_ITEM_ENDURE = 161;
constexpr int MSG_GET_SEL_ITEM = 177;
constexpr int MSG_USR_GET_ITEM = 179;
constexpr int MSG_DROP_USR_ITEM = 180;
constexpr int MSG_ADD_BAG_SIZE = 181;

// The role and its heroes: tavern, hero screen, equipment, strengthening, repair, military rank
constexpr int MSG_NET_USR_EQUIP = 54;
constexpr int MSG_NET_TAKE_OFF_EQUIP = 55;
constexpr int MSG_NET_OPEN_HERO_HOUSE = 56;
constexpr int MSG_NET_FLUSH_HOUSE_HERO = 57;
constexpr int MSG_NET_HERO_ITEM = 59;
constexpr int MSG_UPGRADE_HERO_ITEM = 60;
constexpr int MSG_UPGRADE_A_HERO_ITEM = 61;
constexpr int MSG_GET_HERO_BOOK = 62;
constexpr int MSG_USE_HERO_BOOK = 63;
// Differs from MSG_ADD_HERO, 35, in the fights group only by the NET_ in its name.
constexpr int MSG_NET_ADD_HERO = 64;
constexpr int MSG_NET_GET_ALL_HEROS = 65;
constexpr int MSG_NET_GET_A_HERO = 66;
constexpr int MSG_NET_DEL_A_HERO = 67;
constexpr int MSG_NET_SHOW_HERO = 68;
constexpr int MSG_NET_CHANGE_STATS = 69;
constexpr int MSG_NET_GET_BROAD_HERO = 70;
constexpr int MSG_USE_HERO_ITEM = 72;
constexpr int MSG_FLUSH_HERO_ATTR = 73;
constexpr int MSG_NET_FLUSH_HERO_EX = 74;
constexpr int MSG_NET_UPDATE_JX = 88;
constexpr int MSG_FIX_HERO_A_EQUIP = 162;
constexpr int MSG_FIX_HERO_ALL_EQUIPS = 163;
constexpr int MSG_ADD_HERO_SIZE = 182;
constexpr int MSG_GET_UP_HERO_BZ_NEED = 188;
constexpr int MSG_UP_HERO_BZ = 189;
constexpr int MSG_GET_OUT_HEROS = 227;
constexpr int MSG_GET_PAGE_HEROS = 232;
constexpr int MSG_GET_HERO_EQUIPS_EX = 233;
constexpr int MSG_NET_USE_HE_ITEM = 256;
constexpr int MSG_NET_HE_OFF_EQUIP = 257;
constexpr int MSG_GET_HERO_EQUIPS = 258;
// MSG_GET_HERO_EQUIPS, this one and MSG_GET_HERO_EQUIPS_EX have three entries in the handler map:
// a handler for 258 gets neither 259 nor 233.
constexpr int MSG_GET_A_HERO_EQUIPS = 259;
constexpr int MSG_HAS_OUT_HEROS = 317;

// Hero skills
constexpr int MSG_GET_HERO_AUTO_SKILLS = 260;
constexpr int MSG_GET_HERO_PASS_SKILLS = 261;
constexpr int MSG_LEARN_HERO_SKILL = 266;
// An _OK message has its own number and needs its own handler: one registered for 266 does not
// receive 267. The same holds for 268 and 269, and for the _OK names in the workshop, team and
// fight groups.
constexpr int MSG_LEARN_HSKILL_OK = 267;
constexpr int MSG_UPGRADE_HERO_SKILL = 268;
constexpr int MSG_UPGRADE_HSKILL_OK = 269;
constexpr int MSG_SET_HERO_FIGHT_SKILL = 270;

// Hero training
constexpr int MSG_ADD_HERO_TRAIN_SIZE = 183;
constexpr int MSG_OPEN_HERO_TRAIN = 262;
constexpr int MSG_HEROS_TRAIN_INF = 263;
constexpr int MSG_HERO_START_TRAIN = 264;
constexpr int MSG_A_HERO_TRAIN = 265;
// The training ids are no single block: 266 to 270, just before this one, belong to the skills,
// and MSG_STOP_TRAIN at 285 lies among the fight ids. A range test from 262 to 285 would catch all
// of those too.
constexpr int MSG_GET_TRAIN_BY_HEROID = 271;
constexpr int MSG_STOP_TRAIN = 285;

// Paid speed-ups
constexpr int MSG_GET_HERO_SKILL_SPEED_INF = 26;
// In this group each SPEED_UP id is its INF id plus one, as 26 and 27 or 46 and 47. Name both
// rather than adding 1, since related ids elsewhere do not keep to it: MSG_GET_ACHIEVE_REWARD is
// 185 and MSG_TAKE_ACHIEVE_REWARD 176.
constexpr int MSG_SPEED_UP_HERO_SKILL = 27;
constexpr int MSG_GET_HERO_TRAIN_SPEED_INF = 28;
constexpr int MSG_SPEED_UP_HERO_TRAIN = 29;
constexpr int MSG_GET_WORK_SKILL_SPEED_INF = 42;
constexpr int MSG_SPEED_UP_WORK_SKILL = 43;
constexpr int MSG_GET_ZUOFAN_SPEED_INF = 44;
constexpr int MSG_SPEED_UP_ZUOFAN = 45;
constexpr int MSG_GET_CORPS_SPEED_INF = 46;
constexpr int MSG_SPEED_UP_CORPS = 47;

// Workshop
constexpr int MSG_NET_OPEN_ZUOFAN = 98;
constexpr int MSG_NET_DILEI_CL = 112;
constexpr int MSG_NET_HECHEN_CL = 113;
constexpr int MSG_NET_CAIJIE_CL = 114;
constexpr int MSG_DILEI_GROUP = 115;
constexpr int MSG_HECHEN_GROUP = 116;
constexpr int MSG_CAIJIE_INFO = 117;
constexpr int MSG_ZUOFAN_PAGE = 118;
constexpr int MSG_BREAK_ITEM = 119;
constexpr int MSG_GET_ZF_ITEM_TYPE = 120;
constexpr int MSG_FLEX_BREAK_ITEM = 121;
constexpr int MSG_LEARN_WORK_SKILL = 122;
constexpr int MSG_LEARN_WORK_SKILL_OK = 123;
constexpr int MSG_UP_GRADE_WORK_SKILL = 124;
constexpr int MSG_UP_GRADE_WORK_SKILL_OK = 125;
constexpr int MSG_GET_WORK_SKILL_INF = 178;
constexpr int MSG_ADD_PRODUCE_SIZE = 184;
constexpr int MSG_GET_JL_ITEMS = 224;

// Map, NPCs and the base scene
constexpr int MSG_OPEN_MAPID = 89;
constexpr int MSG_NET_AIM = 96;
constexpr int MSG_NET_TO_TOWN = 97;
constexpr int MSG_GET_SCENE_USRS = 100;
constexpr int MSG_NET_OPEN_NPC = 101;
constexpr int MSG_HIT_NPC = 128;
constexpr int MSG_NPC_TALK = 129;
constexpr int MSG_NPC_ANSWER = 130;
constexpr int MSG_OUT_SCENE = 228;
constexpr int MSG_GET_SCENE_UID_INF = 229;
constexpr int MSG_GET_SCENE_UIDS = 230;
constexpr int MSG_IN_SCENE = 231;

// Team
constexpr int MSG_USR_TEAM_RQS = 103;
constexpr int MSG_TEAM_RQS_INF = 104;
constexpr int MSG_USR_TEAM_ANS = 105;
constexpr int MSG_FLUSH_TEAM_INF = 106;
constexpr int MSG_LEAVE_TEAM = 107;
constexpr int MSG_TEAM_BEAT_USR = 108;
constexpr int MSG_GIVE_TEAMER = 109;
// 295 to 297 belong to a run whose other members, 293, 294, 298 and 299, stand in the fights
// group. A change to one part of that run calls for a look at both groups.
constexpr int MSG_PPVE_FIGHT_READY = 295;
constexpr int MSG_PPVE_FIGHT_READY_OK = 296;
// One letter parts this from MSG_EXIT_PVE_READY, 298, in the fights group, and swapping the two
// compiles.
constexpr int MSG_EXIT_PPVE_READY = 297;

// Fights
constexpr int MSG_OPEN_FIGHT = 34;
constexpr int MSG_ADD_HERO = 35;
constexpr int MSG_MOVE_HERO = 36;
constexpr int MSG_ROUND_FIGHT = 37;
constexpr int MSG_NET_BUY_HERO_GRID = 164;
constexpr int MSG_SET_FIGHT_BOMB = 165;
constexpr int MSG_GET_FIGHT_BOMB = 166;
constexpr int MSG_FIGHT_EX_START = 170;
constexpr int MSG_FIGHT_EX_ROUND_DATA = 171;
constexpr int MSG_FIGHT_PVE_EX_START = 172;
constexpr int MSG_OPEN_NPC_FIGHT = 272;
constexpr int MSG_MOVE_HERO_EX = 273;
constexpr int MSG_ROUND_FIGHT_INFO = 274;
constexpr int MSG_FIGHT_CROUND = 275;
constexpr int MSG_FIGHT_END = 276;
constexpr int MSG_NPC_MOVE = 277;
constexpr int MSG_RESET_ROUND_TIME = 278;
constexpr int MSG_FIGHT_ITEMS = 279;
constexpr int MSG_SET_PVE_LANDMINE = 280;
constexpr int MSG_MOVE_PVE_LANDMINE = 281;
constexpr int MSG_PVE_START = 282;
constexpr int MSG_PVE_EXIT = 283;
// Not a variant that MSG_ROUND_FIGHT_INFO also covers: 274 and 284 are looked up separately, so
// each needs its own registration, as does MSG_ROUND_FIGHT, 37.
constexpr int MSG_ROUND_FIGHT_INFO_EX = 284;
constexpr int MSG_USE_FIGHT_ITEM = 286;
constexpr int MSG_FIGHT_RESULT = 287;
constexpr int MSG_LANDMINE_BOMB = 288;
constexpr int MSG_ROUND_BOMB = 289;
constexpr int MSG_EXCAPE_PPVE_FIGHT = 291;
constexpr int MSG_APPEAR_ENEMY = 292;
constexpr int MSG_FIGHT_READY = 293;
constexpr int MSG_FIGHT_READY_OK = 294;
constexpr int MSG_EXIT_PVE_READY = 298;
constexpr int MSG_START_FIGHT = 299;
constexpr int MSG_QUICK_FIGHT = 316;
// The doubled M is part of the name; spelled with one, it does not compile.
constexpr int MMSG_HERO_IN_SKILL_STAT = 336;
constexpr int MSG_FIGHT_SKILL_HIT = 337;
constexpr int MSG_FIGHT_ORDER = 338;
constexpr int MSG_USE_LM_SKILL = 339;
constexpr int MSG_PUT_CONTROL_ON_LM = 340;
constexpr int MSG_PASS_SP_SKILL = 341;
constexpr int MSG_PICK_UP_FIGHT_ITEM = 342;
constexpr int MSG_ADD_ITEM_AT_FIGHT = 343;
constexpr int MSG_CAN_NOT_PICK_ITEM_MSG = 344;

// Arena
constexpr int MSG_TAKE_COMPETE_REWARD = 167;
constexpr int MSG_BUY_COMPETE_FIGHT = 168;
constexpr int MSG_SPEED_COMPETE_CD_TIME = 169;
// The arena ids come in two halves, 167 to 169 and 173 to 175, with the fight ids 170 to 172
// between them.
constexpr int MSG_GET_COMPETE_INFO = 173;
constexpr int MSG_GET_FIGHT_RECORD = 174;
constexpr int MSG_GET_COMPETE_RANK = 175;

// Main tasks
constexpr int MSG_MAIN_TASKS = 131;
constexpr int MSG_MTASKS_INFO = 132;
constexpr int MSG_DEL_MBIG_TASK = 133;
constexpr int MSG_CAN_GET_MTASK = 134;
constexpr int MSG_GET_MTASK = 135;
// 136 has no name here, which does not make it free: the numbers are the server's, so a new
// constant takes its value from the protocol and not from a gap.
constexpr int MSG_FLASH_TASK_DESC = 137;
constexpr int MSG_GET_BIG_MTASK_DETAIL = 138;
constexpr int MSG_LV_MTASKS = 139;

// Daily tasks
constexpr int MSG_GET_DAY_TASK_ITEM = 10;
constexpr int MSG_USE_DAY_TASK_ITEM = 11;
constexpr int MSG_DAY_TASK_FLUSH_NEED_ITEM = 12;
constexpr int MSG_USE_DAY_TASK_FLUSH_ITEM = 13;
// The second run of the daily tasks; the first is 10 to 13, far below the main tasks.
constexpr int MSG_DAY_TASK_INFO = 144;
constexpr int MSG_DAY_TASK_DATA = 145;
constexpr int MSG_ACCEPT_A_DAY_TASK = 146;
constexpr int MSG_ACCEPT_DAY_TASK_REWARD = 147;
constexpr int MSG_FLUSH_A_DAY_TASK = 148;
constexpr int MSG_FLUSH_DAY_TYPE_TASK = 149;
constexpr int MSG_DROP_DAY_TASK = 150;

// Side tasks
constexpr int MSG_CAN_TAKE_SUB_TASK = 151;
constexpr int MSG_ADD_CAN_TAKE_SUB_TASK = 152;
constexpr int MSG_DEL_CAN_TAKE_SUB_TASK = 153;
constexpr int MSG_DROP_SUB_TASK = 154;
constexpr int MSG_GET_SUB_TASK_DETAIL = 155;
constexpr int MSG_FLUSH_SUB_TASK = 156;
// Distinct from MSG_DROP_SUB_TASK, 154, and MSG_DEL_CAN_TAKE_SUB_TASK, 153, so handling one of the
// three leaves the other two unhandled.
constexpr int MSG_DEL_SUB_TASK = 157;
constexpr int MSG_FINISH_SUB_TASK = 225;

// Daily activity
constexpr int MSG_DAY_EVENT_INF = 140;
constexpr int MSG_FLUSH_DAY_EVENT = 158;
constexpr int MSG_GET_DAY_EVENT_REWARD = 159;

// Hero copies and tower
constexpr int MSG_FB_NEED_ITEM = 14;
constexpr int MSG_USE_FB_ITEM = 15;
constexpr int MSG_GET_HERO_FB_ENEMY = 384;
constexpr int MSG_GET_A_HERO_FB = 385;
constexpr int MSG_OPEN_HERO_FB_FIGHT = 386;
constexpr int MSG_FLUSH_HERO_FB_INF = 387;
constexpr int MSG_STOP_HERO_FB = 388;
constexpr int MSG_START_HERO_FB_FIGHT = 389;
constexpr int MSG_FLUSH_HERO_FB_TIMES = 390;
constexpr int MSG_GET_TOWER_FB_INF = 393;
constexpr int MSG_OPEN_TOWER_FIGHT_LAYOUT = 394;
constexpr int MSG_START_TOWER_FIGHT_LAYOUT = 395;
constexpr int MSG_FLUSH_TOWER_INF = 396;
constexpr int MSG_STOP_TOWER_FIGHT = 397;
constexpr int MSG_ENTER_TOWER_FIGHT = 398;

// Mail
constexpr int MSG_MAIL_TO_USR = 304;
constexpr int MSG_OPEN_MAIL_SYS = 305;
constexpr int MSG_OPEN_A_MAIL = 306;
constexpr int MSG_RECV_A_MAIL = 307;
constexpr int MSG_C2S_GET_NEW_MAILS = 308;
constexpr int MSG_DELETE_MAILS = 309;

// Army group and city war
constexpr int MSG_GET_CORPS_FIGHT_BASE = 80;
constexpr int MSG_ASK_FOR_CORPS_FIGHT = 81;
constexpr int MSG_VIEW_CORPS_FIGHT_USRS = 82;
constexpr int MSG_USR_JOIN_CORPS_FIGHT = 83;
constexpr int MSG_GET_CORPS_FIGHTS_ASKS = 84;
constexpr int MSG_USR_EXIT_CORPS_FIGHT = 90;
constexpr int MSG_GET_CORPS_FIGHT_RESULT = 91;
constexpr int MSG_GET_CORPS_FIGHT_REWARD = 92;
constexpr int MSG_TAKE_CORPS_FIGHT_REWARD = 93;
constexpr int MSG_GET_ALL_CORPS_NAME = 143;
// The corps ids are scattered: besides the runs from here on they stand at 80 to 84, 90 to 93 and
// 143, while 46, 47 and 187 are listed with the speed-ups and the rankings.
constexpr int MSG_GET_CORPS = 320;
constexpr int MSG_GET_ALL_CORPS = 321;
constexpr int MSG_GET_CREATE_CORPS = 322;
constexpr int MSG_REQUEST_JOIN_CORPS = 323;
constexpr int MSG_ACCEPT_JOIN_CORPS = 324;
constexpr int MSG_REFUSE_JOIN_CORPS = 325;
constexpr int MSG_INVATE_JOIN_CORPS = 326;
constexpr int MSG_EXIT_CORPS = 327;
constexpr int MSG_DELETE_CORPS = 328;
// The prefix carries the difference here: MSG_ACCEPT_JOIN_CORPS is 324 and this is 329, and
// MSG_REFUSE_JOIN_CORPS is 325 where USER_REFUSE_JOIN_CORPS is 330.
constexpr int USER_ACCEPT_JOIN_CORPS = 329;
constexpr int USER_REFUSE_JOIN_CORPS = 330;
constexpr int USER_CANCLE_JOIN_CORPS = 331;
constexpr int MSG_REQUEST_JOIN_CORPS_EX = 332;
constexpr int USER_OPEN_CORPS_REQUEST = 333;
constexpr int GET_CORPS_USER = 334;
constexpr int MSG_BAND_CORPS_USR = 335;
constexpr int MSG_GIVE_CORPS = 352;
constexpr int MSG_CORPS_EVENT = 353;
constexpr int MSG_HIT_CORPS_LABEL = 354;
constexpr int MSG_FLUSH_CORPS_TEAM = 355;
constexpr int MSG_CREATE_CORPS_TEAM = 356;
constexpr int MSG_JOIN_CORPS_TEAM = 357;
constexpr int MSG_LEAVE_CORPS_TEAM = 358;
constexpr int MSG_START_CORPS_TEAM_FIGHT = 359;
constexpr int MSG_FLUSH_CORPS_TEAM_INF = 360;
constexpr int MSG_HIT_GX_BUTTON = 361;
constexpr int MSG_HIT_GX_HISTORY = 362;
constexpr int MSG_CORPS_GX_MONEY = 363;
constexpr int MSG_CORPS_GX_ITEM = 364;
constexpr int MSG_FLUSH_USR_CORPS_GX = 365;
constexpr int MSG_GET_CORPS_WEAL = 366;
constexpr int MSG_USR_ZG_CHANGE_ITEM = 367;
constexpr int MSG_FLUSH_USR_CORPS_ZG = 368;
constexpr int MSG_USR_GET_REWARD = 369;
constexpr int MSG_GET_CORPS_UP_INFO = 370;
constexpr int MSG_UP_CORPS_LV = 371;
constexpr int MSG_CHANGE_CORPS_DESC = 372;
constexpr int MSG_CHANGE_CORPS_AD = 373;
constexpr int MSG_GET_CORPS_DESC = 374;
constexpr int MSG_FLUSH_CORPS_TEAM_HERO_INF = 375;

// Friends
constexpr int MSG_GET_USR_FRIENDS = 400;
constexpr int MSG_FLUSH_FRIEND_STAT = 401;
constexpr int MSG_ADD_FRI_RQS = 402;
constexpr int MSG_RCV_ADD_FRI_RQS = 403;
constexpr int MSG_ACCEPT_ADD_FRI_RQS = 404;
constexpr int MSG_ADD_FRIEND_SUCC = 405;
constexpr int MSG_DEL_FRIEND = 406;
constexpr int MSG_DEL_FRI_SUCC = 407;

// Rewards, gifts, VIP, stamina, garden, achievements and rankings
constexpr int MSG_ADD_UER_POWER_SIZE = 75;
constexpr int MSG_ADD_UER_POWER = 76;
constexpr int MSG_GET_BUY_TL_TIME = 94;
constexpr int MSG_BUY_USR_BUY_TL = 95;
constexpr int MSG_TAKE_ACHIEVE_REWARD = 176;
constexpr int MSG_GET_ACHIEVE_REWARD = 185;
constexpr int MSG_GET_USR_RANK = 186;
constexpr int MSG_GET_CORPS_RANK = 187;
constexpr int MSG_GET_ON_LINE_REWARD = 190;
constexpr int MSG_TAKE_ON_LB = 191;
constexpr int MSG_GARDEN_INFO = 192;
constexpr int MSG_TAKE_FRUIT = 193;
constexpr int MSG_OPEN_VIP_LAY = 194;
constexpr int MSG_TAKE_VIP_ITEM = 195;
constexpr int MSG_TAKE_FIRST_CZ_REWARD = 197;
constexpr int MSG_USE_GAME_SN = 242;
constexpr int MSG_TAKE_GAME_LIBAO = 769;
constexpr int MSG_APPEAR_GAME_LIBAO = 772;
// The highest id in this header. The wide gaps cost nothing because handlers sit in a hash map
// keyed by id; an array indexed by id would need 3943 slots.
constexpr int MSG_CHANGE_KEY = 3942;

// A hero's states; these are no messages
constexpr int STATUS_OUTFIGHT = 1;
// Equal in value to MSG_NET_EXIT, and both are ints, so a state passed to sendMessage by mistake
// compiles and counts as message 2. The states begin at 1, so a zero is none of the three.
constexpr int STATUS_INREST = 2;
constexpr int STATUS_TRAINNING = 3;

} // namespace CProtocol

/// The account, and the old character records. On the wire 404 to 407 have CProtocol's meaning: friends.
namespace GUserCfg {

constexpr int MSG_NET_USER_LOGIN = 17;
constexpr int MSG_NET_USER_LOGOUT = 18;
constexpr int MSG_NET_USER_REGISTER = 19;
constexpr int MSG_CHARACTER_CREAT = 20;
// The same name and number as in CProtocol, so both are one message to the handler map. Where
// using-directives bring in both namespaces, the bare name is ambiguous and has to be qualified.
constexpr int MSG_NET_USER_ITEMS = 39;
constexpr int MSG_NET_ADJUST_ITEMS_POS = 40;
// To the handler map this is MSG_ACCEPT_ADD_FRI_RQS, and so on up to MSG_GET_INSTALL_SKILLS, which
// is MSG_DEL_FRI_SUCC. Registering one of these four displaces the friends' handler of that
// number.
constexpr int MSG_GET_SKILLS = 404;
constexpr int MSG_INSTALL_SKILL = 405;
constexpr int MSG_UNINSTALL_SKILL = 406;
constexpr int MSG_GET_INSTALL_SKILLS = 407;
constexpr int MSG_NET_USE_POS_ITEMS = 752;
constexpr int MSG_NET_USER_EQUIPS = 760;

} // namespace GUserCfg

/// The edition for the social platform. On the wire 233 has CProtocol's meaning.
namespace CProtocolZunt {

// Registering this after MSG_GET_HERO_EQUIPS_EX takes that message's handler away, and the other
// way round. When the later owner ends, the earlier handler does not come back.
constexpr int MSG_GET_ITEMS = 233;
constexpr int MSG_USE_SP_ITEM = 234;
constexpr int MSG_TAKE_ZUNT_NEW_LB = 250;
constexpr int MSG_TAKE_ZUNT_DAY_LB = 251;
constexpr int MSG_ZUNT_PAY_INF = 253;

} // namespace CProtocolZunt

/// Caravan trade ("Ps" is PaoShang, running a trade route).
namespace Ps_CProtocol {

constexpr int MSG_NET_QUEUE_SHOW_ATTR = 2576;
constexpr int MSG_NET_QUEUE_SHOW_QUEUE = 2577;
constexpr int MSG_NET_QUEUE_SHOW_VEHICLES = 2578;
constexpr int MSG_NET_QUEUE_BUY_VEHICLES = 2579;
constexpr int MSG_NET_QUEUE_CREATE = 2580;
constexpr int MSG_NET_QUEUE_COMPLETE = 2581;
constexpr int MSG_NET_QUEUE_CANCEL = 2582;
constexpr int MSG_NET_QUEUE_SHOW_VEHICLES_INFOS = 2583;
constexpr int MSG_NET_QUEUE_FREE_TOOLS = 2584;
// The ids jump here from 2584 to 2592, and further down from 2601 to 2608, so none can be worked
// out by counting on from the first.
constexpr int MSG_NET_QUEUE_DICE_VEHICLES = 2592;
constexpr int MSG_NET_SHOW_QUEUEINFOS = 2593;
constexpr int MSG_NET_QUEUE_CITYINFOS = 2594;
constexpr int MSG_NET_QUEUE_ARRIVE_CITYINFOS = 2595;
constexpr int MSG_NET_QUEUE_SIMPLE_CITYINFOS = 2596;
// Unlike its neighbours this name has no NET_, which a search by prefix has to allow for.
constexpr int MSG_QUEUE_CITYTIPSINFOS = 2597;
constexpr int MSG_NET_QUEUE_PROFIT_DUOBLE = 2598;
constexpr int MSG_NET_QUEUE_ADD_SPEEN = 2599;
constexpr int MSG_NET_QUEUE_ADD_RELIA = 2600;
constexpr int MSG_NET_QUEUE_ADD_FIX = 2601;
constexpr int MSG_NET_QUEUE_ADD_OILES = 2608;
constexpr int MSG_NET_QUEUE_USER_VISIT = 2610;
constexpr int MSG_NET_QUEUE_TRANS_MONEY = 2612;
constexpr int MSG_NET_QUEUE_BUY_PARK = 2613;
constexpr int MSG_NET_QUEUE_CHANGE_USR = 2615;
constexpr int MSG_NET_QUEUE_BUY_SUMT = 2616;

} // namespace Ps_CProtocol

} // namespace velbor
