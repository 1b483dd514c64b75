#include "core/texts/Texts.h"

namespace solitaire::texts {

// The result depends on nothing but the rows below, so a change of wording takes effect only after
// a rebuild. When a text is edited, its %s has to survive exactly as written: "Punti: %s" with 350
// gives "Punti: 350", but without the mark the number has no place to go.
Table italian() {
    // FC_FREE and FC_CHIP give "Gettoni gratis" when read in order, so the first key holds the
    // noun; PPV_FREE is the separate "Gratis". HELP_T1 and HELP_T2 name who gets the prize,
    // "Vincitore" and "Finalista", not the prize itself. "Giocati" and "Vinti" in the tournament
    // statistics agree with an unwritten "tornei". "Nessuno sfondo" keeps its final o because the
    // next word starts with s and a consonant, unlike "Nessun aiuto". Three rows have an accented
    // letter, among them "Sì", which is 2 letters but 3 bytes in UTF-8.
    static constexpr Text table[] = {
        // Warnings
        {"W_TYPE_1", "Stai lasciando il torneo. Perderai i progressi!"},
        {"W_TYPE_2", "Stai lasciando il duello. Perderai la puntata!"},
        {"W_TYPE_3", "Stai lasciando la partita. Perderai i progressi!"},
        {"W_TYPE_4", "Serve una connessione Internet!"},
        {"W_TYPE_5", "Non hai abbastanza gettoni!"},
        {"W_TYPE_6", "La sessione è scaduta!"},
        {"W_TYPE_7", "Vuoi davvero ricominciare?"},
        {"W_TYPE_8", "Vuoi davvero tornare a quel punto?"},
        {"W_TYPE_9", "Compra questo colore per %s gettoni!"},
        {"W_TYPE_10", "Compra questo mazzo per %s gettoni!"},
        {"W_TYPE_11", "Compra questo sfondo per %s gettoni!"},

        // Modes, waiting and tournament stages
        {"GT_D1", "Una carta"},
        {"GT_D3", "Tre carte"},
        {"GT_WD", "Risolvibile"},
        {"GT_DUEL", "Duello"},
        {"GT_TOUR", "Torneo"},
        {"GT_WATCH", "Vinci 50 gettoni"},
        {"VIDEO_PLAYING", "Video in corso"},
        {"VIDEO_REWARD", "Il premio arriva alla fine"},
        {"ACT_FETCH", "Carico le carte.."},
        {"ACT_FINDO", "Cerco un rivale.."},
        {"ACT_FINDT", "Cerco un torneo.."},
        {"ACT_ESTAB", "Connessione in corso.."},
        {"TOUR_FIRST", "Evviva, primo posto!"},
        {"TOUR_SECOND", "Evviva, secondo posto!"},
        {"TOUR_QUART", "Al via i quarti.."},
        {"TOUR_SEMI", "Al via la semifinale.."},
        {"TOUR_FINAL", "Al via la finale.."},
        {"TOUR_LOST", "Peccato, hai perso!"},
        {"TOUR_WAIT", "In attesa dei rivali"},

        // The table
        {"GAME_BEAT", "Da battere: %s"},
        {"GAME_SCORE", "Punti: %s"},
        {"GAME_TIME", "Tempo: %s"},
        {"GAME_MOVE", "Mosse: %s"},
        {"GAME_LOST", "Hai perso"},
        {"GAME_HINT", "Nessun aiuto"},
        {"GAME_WON", "Hai vinto"},
        {"GAME_YC", "Hai %s secondi"},
        {"GAME_RC", "Il rivale ha %s sec."},
        {"GAME_AUTOC", "Completa"},

        // Statistics
        {"STAT_MP", "Partite"},
        {"STAT_MW", "Vittorie"},
        {"STAT_BS", "Record punti"},
        {"STAT_BM", "Record mosse"},
        {"STAT_BT", "Record tempo"},
        {"STAT_DP", "Duelli"},
        {"STAT_DW", "Duelli vinti"},
        {"STAT_TP", "Totale speso"},
        {"STAT_TG", "Totale vinto"},
        {"STAT_TOURP", "Giocati"},
        {"STAT_T1", "Vinti"},
        {"STAT_T2", "Secondo"},
        {"DEMO_T1", "Scegli nome"},
        {"DEMO_T2", "Scegli avatar"},
        {"MORE_APPS", "Altre app"},

        // Help and fees
        {"HELP_FEE", "Ingresso"},
        {"HELP_REWARD", "Premio"},
        {"HELP_INT", "Serve Internet"},
        {"HELP_YES", "Sì"},
        {"HELP_NO", "No"},
        {"HELP_T1", "Vincitore"},
        {"HELP_T2", "Finalista"},

        // Daily reward
        {"DAILY_TITLE", "Bonus di oggi"},
        {"DAILY_1ST", "Giorno 1"},
        {"DAILY_2ND", "Giorno 2"},
        {"DAILY_3RD", "Giorno 3"},
        {"DAILY_4TH", "Giorno 4"},
        {"DAILY_5TH", "Giorno 5+"},
        {"DAILY_NOTIFICATION", "Il tuo bonus di oggi è pronto. VIENI a GIOCARE!"},
        {"DAILY_DONT_MISS", "Il tuo bonus di oggi sta per scadere. VIENI a PRENDERLO!"},
        {"DAILY_COLLECT", "Ritira"},

        // Store, credits, options and profile
        {"STORE", "Negozio"},
        {"ABOUT_TITLE", "Chi siamo"},
        {"ABOUT_DEV", "Sviluppo"},
        {"ABOUT_GRAPH", "Grafica"},
        {"ABOUT_THANK", "Grazie"},
        {"OPT_LEFT_HAND", "Mancino"},
        {"OPT_NO_BG", "Nessuno sfondo"},
        {"OPT_SOUND", "Suoni"},
        {"OPS_BGS", "Sfondi"},
        {"OPS_DECKS", "Mazzi"},
        {"SWITCH_ON", "ON"},
        {"SWITCH_OFF", "OFF"},
        {"OPS_SETTINGS", "Opzioni"},
        {"PR_PROFILE", "PROFILO"},
        {"PR_SELECT_AVATAR", "Scegli un avatar"},
        {"PR_WRITE_NAME", "Scrivi il nome"},
        {"PR_STATS", "Statistiche"},
        {"PR_HELP", "Aiuto"},
        {"OPT_COLOR", "Colore"},
        {"FC_FREE", "Gettoni"},
        {"FC_CHIP", "gratis"},
        {"ONLINE_MODE", "Gioco online"},

        // Dialogs and results
        {"SBS_SELECT_BET", "La puntata"},
        {"SBS_START_DUEL", "Inizia duello"},
        {"SBS_START_TOURNAMENT", "Inizia torneo"},
        {"RS_NEW_GAME", "Nuova mano"},
        {"RS_REPLAY", "Rigioca"},
        {"RS_CONTINUE", "Continua"},
        {"RS_WARNING", "Avviso"},
        {"RS_EXIT", "Esci"},
        {"PPV_FREE", "Gratis"},
        {"WS_RECORD", "Record!"},
        {"WS_YOU_HAVE", "Il tuo saldo"},
        {"IR_GET_FREE", "Valutaci e ricevi GETTONI gratis :)"},
        {"IR_NO_THANKS", "No, grazie"},
        {"IR_RATE_US", "Valuta"},
    };
    // A Table made here can be kept after the call, as the static array behind it is neither freed
    // nor rebuilt. The array is also const through constexpr, so one set of rows can serve several
    // users at once without one changing the text of another.
    return table;
}

} // namespace solitaire::texts
