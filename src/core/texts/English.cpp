/*
 * Supplies the game's English wording as 107 constant pairs of a key and a text, grouped by the
 * screen or event they serve. The one function hands out the whole set as a Table; it picks no
 * single text and fills in no value. Where a text has a value in it, a %s marks the place and is
 * still there when the Table is handed out. The data is fixed at compile time and is not changed
 * afterwards, so calls may come in any order and as often as needed.
 */
#include "core/texts/Texts.h"

namespace solitaire::texts {

// A row is known by its key, not by its wording: "GT_D3" stays the same in the other languages,
// while "Draw Three" becomes "Trois cartes" in French. The wording may change freely, but a
// renamed key has to be renamed in the other tables too.
Table english() {
    // The key comes first and the text second; both are strings, so swapped halves would still
    // compile. A %s stands once in W_TYPE_9 to W_TYPE_11 and in six GAME_ rows: with 500 in its
    // place, W_TYPE_9 reads "Buy this color for 500 tokens!". The 50 in GT_WATCH is plain text
    // instead, so another amount means editing that row in the other languages as well. FC_FREE
    // and FC_CHIP read together as "Free Coin", and some languages swap the two halves.
    static constexpr Text table[] = {
        // Warnings
        {"W_TYPE_1", "You are leaving tournament. Your progress will be lost!"},
        {"W_TYPE_2", "You are leaving Duel. You will not be funded back!"},
        {"W_TYPE_3", "You are leaving game. Your progress will be lost!"},
        {"W_TYPE_4", "Internet connection required!"},
        {"W_TYPE_5", "You don't have enough token!"},
        {"W_TYPE_6", "Your session is expired!"},
        {"W_TYPE_7", "Are you sure, you want to replay?"},
        {"W_TYPE_8", "Are you sure you want to turn back to point?"},
        {"W_TYPE_9", "Buy this color for %s tokens!"},
        {"W_TYPE_10", "Buy this deck for %s tokens!"},
        {"W_TYPE_11", "Buy this background for %s tokens!"},

        // Modes, waiting and tournament stages
        {"GT_D1", "Draw One"},
        {"GT_D3", "Draw Three"},
        {"GT_WD", "Winning Deal"},
        {"GT_DUEL", "Duel"},
        {"GT_TOUR", "Tournament"},
        {"GT_WATCH", "Earn 50 Token"},
        {"VIDEO_PLAYING", "Video playing"},
        {"VIDEO_REWARD", "Your reward comes at the end"},
        {"ACT_FETCH", "Fetching Deal.."},
        {"ACT_FINDO", "Finding Opponent.."},
        {"ACT_FINDT", "Finding Tournament.."},
        {"ACT_ESTAB", "Establishing Connection.."},
        {"TOUR_FIRST", "Congrats, You are 1st!"},
        {"TOUR_SECOND", "Congrats, You are 2nd!"},
        {"TOUR_QUART", "Quarter Final Starts.."},
        {"TOUR_SEMI", "Semi Final Starts.."},
        {"TOUR_FINAL", "Grand Final Starts.."},
        {"TOUR_LOST", "Sorry, You Lost!"},
        {"TOUR_WAIT", "Waiting For Opponents"},

        // The table
        {"GAME_BEAT", "Beat Score: %s"},
        {"GAME_SCORE", "Score: %s"},
        {"GAME_TIME", "Time: %s"},
        {"GAME_MOVE", "Move: %s"},
        {"GAME_LOST", "You Lost"},
        {"GAME_HINT", "No Hint"},
        {"GAME_WON", "You Won"},
        {"GAME_YC", "You have %s seconds"},
        {"GAME_RC", "Rival Has %s seconds"},
        {"GAME_AUTOC", "Auto Complete"},

        // Statistics
        {"STAT_MP", "Match Played"},
        {"STAT_MW", "Match Won"},
        {"STAT_BS", "Best Score"},
        {"STAT_BM", "Best Move"},
        {"STAT_BT", "Best Time"},
        {"STAT_DP", "Duel Played"},
        {"STAT_DW", "Duel Won"},
        {"STAT_TP", "Total Paid"},
        {"STAT_TG", "Total Gained"},
        {"STAT_TOURP", "Played"},
        {"STAT_T1", "Won"},
        {"STAT_T2", "2nd"},
        {"DEMO_T1", "Set Name"},
        {"DEMO_T2", "Set Avatar"},
        {"MORE_APPS", "More Apps"},

        // Help and fees
        {"HELP_FEE", "Entry Fee"},
        {"HELP_REWARD", "Reward"},
        {"HELP_INT", "Internet Required"},
        {"HELP_YES", "Yes"},
        {"HELP_NO", "No"},
        {"HELP_T1", "1st Reward"},
        {"HELP_T2", "2nd Reward"},

        // Daily reward
        {"DAILY_TITLE", "Daily Reward"},
        {"DAILY_1ST", "1. Day"},
        {"DAILY_2ND", "2. Day"},
        {"DAILY_3RD", "3. Day"},
        {"DAILY_4TH", "4. Day"},
        {"DAILY_5TH", "5+. Day"},
        {"DAILY_NOTIFICATION", "Your daily reward is ready. COME and PLAY!"},
        {"DAILY_DONT_MISS", "Your daily reward is about to expire. COME and GET it!"},
        {"DAILY_COLLECT", "Collect"},

        // Store, credits, options and profile
        {"STORE", "Store"},
        {"ABOUT_TITLE", "About Us"},
        {"ABOUT_DEV", "Developer"},
        {"ABOUT_GRAPH", "Graphics"},
        {"ABOUT_THANK", "Thanks"},
        {"OPT_LEFT_HAND", "Left hand"},
        {"OPT_NO_BG", "No Background"},
        {"OPT_SOUND", "Sound"},
        {"OPS_BGS", "Backgrounds"},
        {"OPS_DECKS", "Decks"},
        {"SWITCH_ON", "ON"},
        {"SWITCH_OFF", "OFF"},
        {"OPS_SETTINGS", "Settings"},
        {"PR_PROFILE", "PROFILE"},
        {"PR_SELECT_AVATAR", "Select Profile Image"},
        {"PR_WRITE_NAME", "Write your name"},
        {"PR_STATS", "Statistics"},
        {"PR_HELP", "Help"},
        {"OPT_COLOR", "Color"},
        {"FC_FREE", "Free"},
        {"FC_CHIP", "Coin"},
        {"ONLINE_MODE", "Online Mode"},

        // Dialogs and results
        {"SBS_SELECT_BET", "Select Bet"},
        {"SBS_START_DUEL", "Start Duel"},
        {"SBS_START_TOURNAMENT", "Start Tournament"},
        {"RS_NEW_GAME", "New Game"},
        {"RS_REPLAY", "Replay"},
        {"RS_CONTINUE", "Continue"},
        {"RS_WARNING", "Warning"},
        {"RS_EXIT", "Exit"},
        {"PPV_FREE", "Free"},
        {"WS_RECORD", "New Record"},
        {"WS_YOU_HAVE", "You have"},
        {"IR_GET_FREE", "Rate us and get free TOKEN :)"},
        {"IR_NO_THANKS", "No, Thanks"},
        {"IR_RATE_US", "Rate Us"},
    };
    // C++ cannot return an array by value, so the rows leave as a Table converted from it. Static
    // storage keeps them alive after the call; a local array would end here, and a Table that only
    // points into it would dangle.
    return table;
}

} // namespace solitaire::texts
