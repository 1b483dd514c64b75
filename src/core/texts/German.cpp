/*
 * Supplies the German wording as constant key and text pairs, handed out whole by one function.
 * Its 107 keys match the English table in name and order; only the second half of a row differs.
 * The player is addressed as "du", and the game's currency is "Chips" in the warnings, the offers
 * and the rating request alike. Nothing is looked up, formatted or stored here, so the texts that
 * take a value leave with their %s still in them.
 */
#include "core/texts/Texts.h"

namespace solitaire::texts {

// There is no failing case and no fallback to English: a row left out here is simply absent from
// the Table. A text that should stay English therefore still needs its own row, as SWITCH_ON and
// SWITCH_OFF have with "ON" and "OFF".
Table german() {
    // Some rows give the sense and not the words: W_TYPE_1 says that the player is out of the
    // tournament, GT_WD is "Lösbar" (solvable), and GAME_BEAT is "Ziel: %s", which with 1200 reads
    // "Ziel: 1200". "Einsatz" is the stake in W_TYPE_2, HELP_FEE and SBS_SELECT_BET, with its
    // plural in STAT_TP, so a new word for it should go into these rows together. Umlauts and ß
    // take two bytes in UTF-8: "Züge" is 4 letters and 5 bytes, so the file must be saved in the
    // encoding the compiler reads.
    static constexpr Text table[] = {
        // Warnings
        {"W_TYPE_1", "Du verlässt das Turnier und scheidest aus!"},
        {"W_TYPE_2", "Du verlässt das Duell. Dein Einsatz verfällt!"},
        {"W_TYPE_3", "Du verlässt das Spiel. Dein Fortschritt geht verloren!"},
        {"W_TYPE_4", "Keine Verbindung zum Internet!"},
        {"W_TYPE_5", "Du hast nicht genug Chips!"},
        {"W_TYPE_6", "Deine Sitzung ist abgelaufen!"},
        {"W_TYPE_7", "Willst du wirklich neu starten?"},
        {"W_TYPE_8", "Willst du wirklich zu diesem Punkt zurück?"},
        {"W_TYPE_9", "Kaufe diese Farbe für %s Chips!"},
        {"W_TYPE_10", "Kaufe dieses Deck für %s Chips!"},
        {"W_TYPE_11", "Kaufe diesen Hintergrund für %s Chips!"},

        // Modes, waiting and tournament stages
        {"GT_D1", "Eine Karte"},
        {"GT_D3", "Drei Karten"},
        {"GT_WD", "Lösbar"},
        {"GT_DUEL", "Duell"},
        {"GT_TOUR", "Turnier"},
        {"GT_WATCH", "50 Chips holen"},
        {"VIDEO_PLAYING", "Video läuft"},
        {"VIDEO_REWARD", "Die Belohnung kommt am Ende"},
        {"ACT_FETCH", "Lade Karten.."},
        {"ACT_FINDO", "Suche Gegner.."},
        {"ACT_FINDT", "Suche Turnier.."},
        {"ACT_ESTAB", "Verbindung wird aufgebaut.."},
        {"TOUR_FIRST", "Glückwunsch, Platz 1!"},
        {"TOUR_SECOND", "Glückwunsch, Platz 2!"},
        {"TOUR_QUART", "Viertelfinale beginnt.."},
        {"TOUR_SEMI", "Halbfinale beginnt.."},
        {"TOUR_FINAL", "Das Finale beginnt.."},
        {"TOUR_LOST", "Leider verloren!"},
        {"TOUR_WAIT", "Warte auf Gegner"},

        // The table
        {"GAME_BEAT", "Ziel: %s"},
        {"GAME_SCORE", "Punkte: %s"},
        {"GAME_TIME", "Zeit: %s"},
        {"GAME_MOVE", "Züge: %s"},
        {"GAME_LOST", "Verloren"},
        {"GAME_HINT", "Kein Tipp"},
        {"GAME_WON", "Gewonnen"},
        {"GAME_YC", "Du hast %s Sekunden"},
        {"GAME_RC", "Gegner hat %s Sek."},
        {"GAME_AUTOC", "Auto-Ablage"},

        // Statistics
        {"STAT_MP", "Spiele"},
        {"STAT_MW", "Siege"},
        {"STAT_BS", "Punktrekord"},
        {"STAT_BM", "Zugrekord"},
        {"STAT_BT", "Bestzeit"},
        {"STAT_DP", "Duelle"},
        {"STAT_DW", "Duellsiege"},
        {"STAT_TP", "Einsätze"},
        {"STAT_TG", "Gewinne"},
        {"STAT_TOURP", "Gespielt"},
        {"STAT_T1", "Siege"},
        {"STAT_T2", "Platz 2"},
        {"DEMO_T1", "Name wählen"},
        {"DEMO_T2", "Avatar wählen"},
        {"MORE_APPS", "Mehr Apps"},

        // Help and fees
        {"HELP_FEE", "Einsatz"},
        {"HELP_REWARD", "Gewinn"},
        {"HELP_INT", "Internet nötig"},
        {"HELP_YES", "Ja"},
        {"HELP_NO", "Nein"},
        {"HELP_T1", "1. Preis"},
        {"HELP_T2", "2. Preis"},

        // Daily reward
        {"DAILY_TITLE", "Tagesbonus"},
        {"DAILY_1ST", "Tag 1"},
        {"DAILY_2ND", "Tag 2"},
        {"DAILY_3RD", "Tag 3"},
        {"DAILY_4TH", "Tag 4"},
        {"DAILY_5TH", "Tag 5+"},
        {"DAILY_NOTIFICATION", "Dein Tagesbonus ist da. KOMM und SPIEL!"},
        {"DAILY_DONT_MISS", "Dein Tagesbonus verfällt bald. HOL ihn dir JETZT!"},
        {"DAILY_COLLECT", "Abholen"},

        // Store, credits, options and profile
        {"STORE", "Shop"},
        {"ABOUT_TITLE", "Über uns"},
        {"ABOUT_DEV", "Entwicklung"},
        {"ABOUT_GRAPH", "Grafik"},
        {"ABOUT_THANK", "Danke"},
        {"OPT_LEFT_HAND", "Linkshänder"},
        {"OPT_NO_BG", "Kein Hintergrund"},
        {"OPT_SOUND", "Ton"},
        {"OPS_BGS", "Hintergründe"},
        {"OPS_DECKS", "Decks"},
        {"SWITCH_ON", "ON"},
        {"SWITCH_OFF", "OFF"},
        {"OPS_SETTINGS", "Optionen"},
        {"PR_PROFILE", "PROFIL"},
        {"PR_SELECT_AVATAR", "Wähle ein Profilbild"},
        {"PR_WRITE_NAME", "Dein Name"},
        {"PR_STATS", "Statistik"},
        {"PR_HELP", "Hilfe"},
        {"OPT_COLOR", "Farbe"},
        {"FC_FREE", "Gratis"},
        {"FC_CHIP", "Chips"},
        {"ONLINE_MODE", "Online-Modus"},

        // Dialogs and results
        {"SBS_SELECT_BET", "Dein Einsatz"},
        {"SBS_START_DUEL", "Duell starten"},
        {"SBS_START_TOURNAMENT", "Turnier starten"},
        {"RS_NEW_GAME", "Neue Runde"},
        {"RS_REPLAY", "Nochmal"},
        {"RS_CONTINUE", "Weiter"},
        {"RS_WARNING", "Achtung"},
        {"RS_EXIT", "Beenden"},
        {"PPV_FREE", "Gratis"},
        {"WS_RECORD", "Rekord!"},
        {"WS_YOU_HAVE", "Du hast"},
        {"IR_GET_FREE", "Bewerte uns für Gratis-CHIPS :)"},
        {"IR_NO_THANKS", "Nein, danke"},
        {"IR_RATE_US", "Bewerten"},
    };
    // Only the array's name is given, and the Table is made from it by implicit conversion. That
    // is sound because the array is static: its rows outlive the call, and so do the string
    // literals they are built from, which last as long as the program.
    return table;
}

} // namespace solitaire::texts
