/*
 * Supplies the French wording for the same 107 keys as the English table, in the same order, so
 * the two can be compared row by row. The rows are constants built by the compiler, and the single
 * function gives them out together as a Table without choosing or formatting anything. Sentences
 * address the player as "vous", while most buttons use a bare infinitive such as "Rejouer" or
 * "Quitter". Many texts are shorter than a literal translation would be, for example "Perdu" for
 * "You Lost".
 */
#include "core/texts/Texts.h"

namespace solitaire::texts {

// No state is kept between calls, so asking for this table has no effect on another language's.
// The compiler does not compare the tables: a key left out or written twice here still builds,
// which is why a new key must be added by hand in step with the English rows.
Table french() {
    // FC_FREE and FC_CHIP make one phrase, "Jetons offerts", with the noun first, so FC_FREE holds
    // "coins" here and not "free"; the word on its own is PPV_FREE, "Gratuit". "Joués" and
    // "Gagnés" in STAT_TOURP and STAT_T1 are masculine plural to agree with "tournois", which is
    // not written. Accented letters take two bytes each in UTF-8: "Gagné" has 5 letters but 6
    // bytes, so a length in bytes is not a length in letters. The %s may move within a sentence
    // but must stay, as in "Il vous reste %s sec.".
    static constexpr Text table[] = {
        // Warnings
        {"W_TYPE_1", "Vous quittez le tournoi. Votre progression sera perdue!"},
        {"W_TYPE_2", "Vous quittez le duel. Votre mise sera perdue!"},
        {"W_TYPE_3", "Vous quittez la partie. Votre progression sera perdue!"},
        {"W_TYPE_4", "Connexion Internet requise!"},
        {"W_TYPE_5", "Vous n'avez pas assez de jetons!"},
        {"W_TYPE_6", "Votre session a expiré!"},
        {"W_TYPE_7", "Voulez-vous vraiment rejouer?"},
        {"W_TYPE_8", "Voulez-vous vraiment revenir à ce point?"},
        {"W_TYPE_9", "Achetez cette couleur pour %s jetons!"},
        {"W_TYPE_10", "Achetez ces cartes pour %s jetons!"},
        {"W_TYPE_11", "Achetez ce fond pour %s jetons!"},

        // Modes, waiting and tournament stages
        {"GT_D1", "Une carte"},
        {"GT_D3", "Trois cartes"},
        {"GT_WD", "Jeu gagnant"},
        {"GT_DUEL", "Duel"},
        {"GT_TOUR", "Tournoi"},
        {"GT_WATCH", "Gagnez 50 jetons"},
        {"VIDEO_PLAYING", "Vidéo en cours"},
        {"VIDEO_REWARD", "Votre récompense arrive à la fin"},
        {"ACT_FETCH", "Distribution.."},
        {"ACT_FINDO", "Recherche d'un rival.."},
        {"ACT_FINDT", "Recherche d'un tournoi.."},
        {"ACT_ESTAB", "Connexion en cours.."},
        {"TOUR_FIRST", "Bravo, première place!"},
        {"TOUR_SECOND", "Bravo, deuxième place!"},
        {"TOUR_QUART", "Place aux quarts.."},
        {"TOUR_SEMI", "Place aux demi-finales.."},
        {"TOUR_FINAL", "Place à la finale.."},
        {"TOUR_LOST", "Dommage, perdu!"},
        {"TOUR_WAIT", "En attente des rivaux"},

        // The table
        {"GAME_BEAT", "À battre: %s"},
        {"GAME_SCORE", "Score: %s"},
        {"GAME_TIME", "Temps: %s"},
        {"GAME_MOVE", "Coups: %s"},
        {"GAME_LOST", "Perdu"},
        {"GAME_HINT", "Aucun indice"},
        {"GAME_WON", "Gagné"},
        {"GAME_YC", "Il vous reste %s sec."},
        {"GAME_RC", "Le rival a %s secondes"},
        {"GAME_AUTOC", "Terminer"},

        // Statistics
        {"STAT_MP", "Parties"},
        {"STAT_MW", "Victoires"},
        {"STAT_BS", "Meilleur score"},
        {"STAT_BM", "Coups min."},
        {"STAT_BT", "Meilleur temps"},
        {"STAT_DP", "Duels joués"},
        {"STAT_DW", "Duels gagnés"},
        {"STAT_TP", "Total misé"},
        {"STAT_TG", "Total gagné"},
        {"STAT_TOURP", "Joués"},
        {"STAT_T1", "Gagnés"},
        {"STAT_T2", "2e place"},
        {"DEMO_T1", "Votre nom"},
        {"DEMO_T2", "Votre avatar"},
        {"MORE_APPS", "Plus d'applis"},

        // Help and fees
        {"HELP_FEE", "Mise"},
        {"HELP_REWARD", "Gain"},
        {"HELP_INT", "Internet requis"},
        {"HELP_YES", "Oui"},
        {"HELP_NO", "Non"},
        {"HELP_T1", "1er prix"},
        {"HELP_T2", "2e prix"},

        // Daily reward
        {"DAILY_TITLE", "Bonus du jour"},
        {"DAILY_1ST", "Jour 1"},
        {"DAILY_2ND", "Jour 2"},
        {"DAILY_3RD", "Jour 3"},
        {"DAILY_4TH", "Jour 4"},
        {"DAILY_5TH", "Jour 5+"},
        {"DAILY_NOTIFICATION", "Votre bonus du jour est prêt. VENEZ JOUER!"},
        {"DAILY_DONT_MISS", "Votre bonus du jour va expirer. VENEZ le CHERCHER!"},
        {"DAILY_COLLECT", "Récupérer"},

        // Store, credits, options and profile
        {"STORE", "Boutique"},
        {"ABOUT_TITLE", "À propos"},
        {"ABOUT_DEV", "Développeur"},
        {"ABOUT_GRAPH", "Graphismes"},
        {"ABOUT_THANK", "Merci"},
        {"OPT_LEFT_HAND", "Gaucher"},
        {"OPT_NO_BG", "Aucun fond"},
        {"OPT_SOUND", "Son"},
        {"OPS_BGS", "Fonds"},
        {"OPS_DECKS", "Cartes"},
        {"SWITCH_ON", "OUI"},
        {"SWITCH_OFF", "NON"},
        {"OPS_SETTINGS", "Réglages"},
        {"PR_PROFILE", "PROFIL"},
        {"PR_SELECT_AVATAR", "Choisissez un avatar"},
        {"PR_WRITE_NAME", "Votre nom"},
        {"PR_STATS", "Statistiques"},
        {"PR_HELP", "Aide"},
        {"OPT_COLOR", "Couleur"},
        {"FC_FREE", "Jetons"},
        {"FC_CHIP", "offerts"},
        {"ONLINE_MODE", "Jeu en ligne"},

        // Dialogs and results
        {"SBS_SELECT_BET", "Votre mise"},
        {"SBS_START_DUEL", "Lancer le duel"},
        {"SBS_START_TOURNAMENT", "Lancer le tournoi"},
        {"RS_NEW_GAME", "Redonner"},
        {"RS_REPLAY", "Rejouer"},
        {"RS_CONTINUE", "Continuer"},
        {"RS_WARNING", "Attention"},
        {"RS_EXIT", "Quitter"},
        {"PPV_FREE", "Gratuit"},
        {"WS_RECORD", "Record!"},
        {"WS_YOU_HAVE", "Vous avez"},
        {"IR_GET_FREE", "Notez-nous, gagnez des JETONS :)"},
        {"IR_NO_THANKS", "Non, merci"},
        {"IR_RATE_US", "Noter"},
    };
    // The conversion to Table happens here, on an array that exists once for the whole run, so
    // repeated calls build no new rows. The array takes its size from the rows listed, and a row
    // added above is included without a count to update.
    return table;
}

} // namespace solitaire::texts
