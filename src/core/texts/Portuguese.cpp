/*
 * Supplies the Portuguese wording of the game as one fixed list of key and value pairs. The keys
 * are the same ones that the Russian, Spanish and Turkish tables use and only the values differ,
 * so a text can be asked for by key whatever the language. The one function hands out a view of
 * the list, with no changing state and no order of calls to respect. Values with %s are patterns
 * that need a text put in before they are shown.
 */
#include "core/texts/Texts.h"

namespace solitaire::texts {

// The result carries just a pointer and a length, so a call copies no text, and each call views
// the same array. A key added here belongs in the other languages' tables too, since nothing in
// this function falls back to another language when a key is absent.
Table portuguese() {
    // Being static keeps the array alive after the return; a plain local would leave the span
    // pointing at dead storage. Its length comes from the list, so a new pair needs no count
    // changed. FC_FREE holds "Fichas" and FC_CHIP "grátis" because the noun comes first in
    // Portuguese: read in order they give "Fichas grátis", and swapping them to suit their keys
    // would break the phrase. The 50 in GT_WATCH is plain text that follows no variable.
    static constexpr Text table[] = {
        // Warnings
        {"W_TYPE_1", "Você vai sair do torneio. Seu progresso será perdido!"},
        {"W_TYPE_2", "Você vai sair do duelo. A aposta não será devolvida!"},
        {"W_TYPE_3", "Você vai sair do jogo. Seu progresso será perdido!"},
        {"W_TYPE_4", "É preciso ter conexão com a Internet!"},
        {"W_TYPE_5", "Você não tem fichas suficientes!"},
        {"W_TYPE_6", "Sua sessão expirou!"},
        {"W_TYPE_7", "Quer mesmo jogar de novo?"},
        {"W_TYPE_8", "Quer mesmo voltar àquele ponto?"},
        {"W_TYPE_9", "Compre esta cor por %s fichas!"},
        {"W_TYPE_10", "Compre este baralho por %s fichas!"},
        {"W_TYPE_11", "Compre este fundo por %s fichas!"},

        // Modes, waiting and tournament stages
        {"GT_D1", "Uma carta"},
        {"GT_D3", "Três cartas"},
        {"GT_WD", "Com solução"},
        {"GT_DUEL", "Duelo"},
        {"GT_TOUR", "Torneio"},
        {"GT_WATCH", "Ganhe 50 fichas"},
        {"VIDEO_PLAYING", "Vídeo em exibição"},
        {"VIDEO_REWARD", "Seu prêmio vem no final"},
        {"ACT_FETCH", "Dando as cartas.."},
        {"ACT_FINDO", "Buscando rival.."},
        {"ACT_FINDT", "Buscando torneio.."},
        {"ACT_ESTAB", "Estabelecendo conexão.."},
        {"TOUR_FIRST", "Parabéns, você venceu!"},
        {"TOUR_SECOND", "Parabéns, você é vice!"},
        {"TOUR_QUART", "Começam as quartas.."},
        {"TOUR_SEMI", "Começa a semifinal.."},
        {"TOUR_FINAL", "Começa a final.."},
        {"TOUR_LOST", "Pena, você perdeu!"},
        {"TOUR_WAIT", "Aguardando rivais"},

        // The table
        {"GAME_BEAT", "Meta: %s"},
        {"GAME_SCORE", "Pts.: %s"},
        {"GAME_TIME", "Tempo: %s"},
        {"GAME_MOVE", "Lances: %s"},
        {"GAME_LOST", "Derrota"},
        {"GAME_HINT", "Sem dicas"},
        {"GAME_WON", "Vitória"},
        {"GAME_YC", "Você tem %s segundos"},
        {"GAME_RC", "O rival tem %s seg."},
        {"GAME_AUTOC", "Autocompletar"},

        // Statistics
        {"STAT_MP", "Partidas"},
        {"STAT_MW", "Vitórias"},
        {"STAT_BS", "Melhor pontuação"},
        {"STAT_BM", "Mín. lances"},
        {"STAT_BT", "Melhor tempo"},
        {"STAT_DP", "Duelos"},
        {"STAT_DW", "Vencidos"},
        {"STAT_TP", "Total pago"},
        {"STAT_TG", "Total ganho"},
        {"STAT_TOURP", "Jogados"},
        {"STAT_T1", "Vencidos"},
        {"STAT_T2", "Vice"},
        {"DEMO_T1", "Definir nome"},
        {"DEMO_T2", "Definir avatar"},
        {"MORE_APPS", "Mais apps"},

        // Help and fees
        {"HELP_FEE", "Entrada"},
        {"HELP_REWARD", "Prêmio"},
        {"HELP_INT", "Requer Internet"},
        {"HELP_YES", "Sim"},
        {"HELP_NO", "Não"},
        {"HELP_T1", "Campeão"},
        {"HELP_T2", "Vice"},

        // Daily reward
        {"DAILY_TITLE", "Prêmio diário"},
        {"DAILY_1ST", "Dia 1"},
        {"DAILY_2ND", "Dia 2"},
        {"DAILY_3RD", "Dia 3"},
        {"DAILY_4TH", "Dia 4"},
        {"DAILY_5TH", "Dia 5+"},
        {"DAILY_NOTIFICATION", "Seu prêmio diário chegou. VENHA JOGAR!"},
        {"DAILY_DONT_MISS", "Seu prêmio diário vai expirar. VENHA BUSCAR!"},
        {"DAILY_COLLECT", "Coletar"},

        // Store, credits, options and profile
        {"STORE", "Loja"},
        {"ABOUT_TITLE", "Sobre nós"},
        {"ABOUT_DEV", "Programação"},
        {"ABOUT_GRAPH", "Gráficos"},
        {"ABOUT_THANK", "Obrigado"},
        {"OPT_LEFT_HAND", "Canhoto"},
        {"OPT_NO_BG", "Sem fundo"},
        {"OPT_SOUND", "Som"},
        {"OPS_BGS", "Fundos"},
        {"OPS_DECKS", "Baralhos"},
        {"SWITCH_ON", "LIG"},
        {"SWITCH_OFF", "DESL"},
        {"OPS_SETTINGS", "Ajustes"},
        {"PR_PROFILE", "PERFIL"},
        {"PR_SELECT_AVATAR", "Escolha seu avatar"},
        {"PR_WRITE_NAME", "Digite seu nome"},
        {"PR_STATS", "Estatísticas"},
        {"PR_HELP", "Ajuda"},
        {"OPT_COLOR", "Cor"},
        {"FC_FREE", "Fichas"},
        {"FC_CHIP", "grátis"},
        {"ONLINE_MODE", "Modo online"},

        // Dialogs and results
        {"SBS_SELECT_BET", "Sua aposta"},
        {"SBS_START_DUEL", "Iniciar duelo"},
        {"SBS_START_TOURNAMENT", "Iniciar torneio"},
        {"RS_NEW_GAME", "Novo jogo"},
        {"RS_REPLAY", "Repetir"},
        {"RS_CONTINUE", "Continuar"},
        {"RS_WARNING", "Aviso"},
        {"RS_EXIT", "Sair"},
        {"PPV_FREE", "Grátis"},
        {"WS_RECORD", "Recorde!"},
        {"WS_YOU_HAVE", "Você tem"},
        {"IR_GET_FREE", "Avalie e ganhe FICHAS grátis :)"},
        {"IR_NO_THANKS", "Agora não"},
        {"IR_RATE_US", "Avaliar"},
    };
    // The array converts to a span of constant elements, with the length taken from its type. The
    // views inside point at string literals, which last as long as the program, so a caller may
    // keep them.
    return table;
}

} // namespace solitaire::texts
