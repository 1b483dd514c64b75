/*
 * Supplies the Spanish wording of the game as a constant list that its one function exposes
 * without copying. A pair joins a key, which is the same in the other languages, to the text that
 * the player reads. The player is addressed informally, as in "Tienes" and "Elige", and new texts
 * should match. Where a value has %s, the text is complete only once something has been put in its
 * place: with 10, GAME_YC becomes "Tienes 10 segundos".
 */
#include "core/texts/Texts.h"

namespace solitaire::texts {

// The caller gets a view and owns nothing, so there is nothing to free. Elements are constant,
// which means that a text can be changed only in the list below and not through the span.
Table spanish() {
    // Exclamations and questions need their opening sign as well as the closing one, and it goes
    // where the exclamation starts, not always at the start of the text: W_TYPE_1 is a plain
    // sentence followed by "¡Perderás tu progreso!". As in Portuguese, the noun leads in FC_FREE
    // and FC_CHIP, which together read "Fichas gratis". STAT_DW and STAT_T1 are both "Ganados",
    // masculine to agree with duels and tournaments, while STAT_MW counts "Victorias".
    static constexpr Text table[] = {
        // Warnings
        {"W_TYPE_1", "Vas a salir del torneo. ¡Perderás tu progreso!"},
        {"W_TYPE_2", "Vas a salir del duelo. ¡Perderás tu apuesta!"},
        {"W_TYPE_3", "Vas a salir de la partida. ¡Perderás tu progreso!"},
        {"W_TYPE_4", "¡Necesitas conexión a Internet!"},
        {"W_TYPE_5", "¡No tienes fichas suficientes!"},
        {"W_TYPE_6", "¡Tu sesión ha caducado!"},
        {"W_TYPE_7", "¿Seguro que quieres repetir?"},
        {"W_TYPE_8", "¿Seguro que quieres volver a ese punto?"},
        {"W_TYPE_9", "¡Compra este color por %s fichas!"},
        {"W_TYPE_10", "¡Compra esta baraja por %s fichas!"},
        {"W_TYPE_11", "¡Compra este fondo por %s fichas!"},

        // Modes, waiting and tournament stages
        {"GT_D1", "Una carta"},
        {"GT_D3", "Tres cartas"},
        {"GT_WD", "Con solución"},
        {"GT_DUEL", "Duelo"},
        {"GT_TOUR", "Torneo"},
        {"GT_WATCH", "Gana 50 fichas"},
        {"VIDEO_PLAYING", "Vídeo en curso"},
        {"VIDEO_REWARD", "Tu premio llega al final"},
        {"ACT_FETCH", "Repartiendo.."},
        {"ACT_FINDO", "Buscando rival.."},
        {"ACT_FINDT", "Buscando torneo.."},
        {"ACT_ESTAB", "Estableciendo conexión.."},
        {"TOUR_FIRST", "¡Bravo, primer puesto!"},
        {"TOUR_SECOND", "¡Bravo, segundo puesto!"},
        {"TOUR_QUART", "Empiezan los cuartos.."},
        {"TOUR_SEMI", "Empieza la semifinal.."},
        {"TOUR_FINAL", "Empieza la final.."},
        {"TOUR_LOST", "¡Vaya, perdiste!"},
        {"TOUR_WAIT", "Esperando rivales"},

        // The table
        {"GAME_BEAT", "Objetivo: %s"},
        {"GAME_SCORE", "Puntos: %s"},
        {"GAME_TIME", "Tiempo: %s"},
        {"GAME_MOVE", "Movs.: %s"},
        {"GAME_LOST", "Perdiste"},
        {"GAME_HINT", "Sin pistas"},
        {"GAME_WON", "Ganaste"},
        {"GAME_YC", "Tienes %s segundos"},
        {"GAME_RC", "El rival tiene %s seg."},
        {"GAME_AUTOC", "Autocompletar"},

        // Statistics
        {"STAT_MP", "Partidas"},
        {"STAT_MW", "Victorias"},
        {"STAT_BS", "Mejor puntuación"},
        {"STAT_BM", "Mín. jugadas"},
        {"STAT_BT", "Mejor tiempo"},
        {"STAT_DP", "Duelos"},
        {"STAT_DW", "Ganados"},
        {"STAT_TP", "Total pagado"},
        {"STAT_TG", "Total ganado"},
        {"STAT_TOURP", "Jugados"},
        {"STAT_T1", "Ganados"},
        {"STAT_T2", "Segundo"},
        {"DEMO_T1", "Elegir nombre"},
        {"DEMO_T2", "Elegir avatar"},
        {"MORE_APPS", "Más apps"},

        // Help and fees
        {"HELP_FEE", "Entrada"},
        {"HELP_REWARD", "Premio"},
        {"HELP_INT", "Requiere Internet"},
        {"HELP_YES", "Sí"},
        {"HELP_NO", "No"},
        {"HELP_T1", "Campeón"},
        {"HELP_T2", "Finalista"},

        // Daily reward
        {"DAILY_TITLE", "Premio diario"},
        {"DAILY_1ST", "Día 1"},
        {"DAILY_2ND", "Día 2"},
        {"DAILY_3RD", "Día 3"},
        {"DAILY_4TH", "Día 4"},
        {"DAILY_5TH", "Día 5+"},
        {"DAILY_NOTIFICATION", "Tu premio diario está listo. ¡VEN a JUGAR!"},
        {"DAILY_DONT_MISS", "Tu premio diario está por caducar. ¡VEN a RECOGERLO!"},
        {"DAILY_COLLECT", "Recoger"},

        // Store, credits, options and profile
        {"STORE", "Tienda"},
        {"ABOUT_TITLE", "Créditos"},
        {"ABOUT_DEV", "Desarrollo"},
        {"ABOUT_GRAPH", "Gráficos"},
        {"ABOUT_THANK", "Gracias"},
        {"OPT_LEFT_HAND", "Zurdo"},
        {"OPT_NO_BG", "Sin fondo"},
        {"OPT_SOUND", "Sonido"},
        {"OPS_BGS", "Fondos"},
        {"OPS_DECKS", "Barajas"},
        {"SWITCH_ON", "ON"},
        {"SWITCH_OFF", "OFF"},
        {"OPS_SETTINGS", "Ajustes"},
        {"PR_PROFILE", "PERFIL"},
        {"PR_SELECT_AVATAR", "Elige tu avatar"},
        {"PR_WRITE_NAME", "Escribe tu nombre"},
        {"PR_STATS", "Estadísticas"},
        {"PR_HELP", "Ayuda"},
        {"OPT_COLOR", "Color"},
        {"FC_FREE", "Fichas"},
        {"FC_CHIP", "gratis"},
        {"ONLINE_MODE", "Modo online"},

        // Dialogs and results
        {"SBS_SELECT_BET", "Tu apuesta"},
        {"SBS_START_DUEL", "Iniciar duelo"},
        {"SBS_START_TOURNAMENT", "Iniciar torneo"},
        {"RS_NEW_GAME", "Nueva mano"},
        {"RS_REPLAY", "Repetir"},
        {"RS_CONTINUE", "Seguir"},
        {"RS_WARNING", "Aviso"},
        {"RS_EXIT", "Salir"},
        {"PPV_FREE", "Gratis"},
        {"WS_RECORD", "¡Récord!"},
        {"WS_YOU_HAVE", "Tienes"},
        {"IR_GET_FREE", "Valóranos y gana FICHAS :)"},
        {"IR_NO_THANKS", "No, gracias"},
        {"IR_RATE_US", "Valorar"},
    };
    // The span's length is the number of pairs, not of bytes, and it follows the list when pairs
    // are added or removed. The static array outlives the call, which is what keeps the returned
    // pointer valid.
    return table;
}

} // namespace solitaire::texts
