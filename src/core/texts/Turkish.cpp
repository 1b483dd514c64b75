/*
 * Supplies the Turkish wording of the game in the same form as the other languages: shared keys on
 * the left, translated values on the right, in one constant array. The function only lends a view
 * of that array, so control never goes further than a return. The player is addressed informally,
 * as in "Kazandın". Patterns carry a single %s, which may stand at the very start, as in GAME_YC,
 * so code must not expect a label before it.
 */
#include "core/texts/Texts.h"

namespace solitaire::texts {

// The views returned are valid from the first call to the end of the program, as both the array
// and the literals have static lifetime. A key left out is not reported here: the span is simply
// one pair shorter.
Table turkish() {
    // Case endings sit on the noun and not on the number, so that any amount fits: "%s jetona"
    // reads well with 100 or 250, while an ending on the number would have to change with its last
    // sound. The noun also stays singular after a number. Here FC_FREE and FC_CHIP follow their
    // keys, "Bedava" then "Jeton", because the adjective comes first, unlike in the Spanish and
    // Portuguese tables.
    static constexpr Text table[] = {
        // Warnings
        {"W_TYPE_1", "Turnuvadan çıkarsan ilerlemen kaybolacak!"},
        {"W_TYPE_2", "Düellodan çıkarsan bahsin iade edilmeyecek!"},
        {"W_TYPE_3", "Oyundan çıkarsan ilerlemen kaybolacak!"},
        {"W_TYPE_4", "Bunun için internet bağlantısı gerekli!"},
        {"W_TYPE_5", "Yeterli jetonun yok!"},
        {"W_TYPE_6", "Oturumun sona erdi!"},
        {"W_TYPE_7", "Baştan oynamak istediğine emin misin?"},
        {"W_TYPE_8", "O noktaya dönmek istediğine emin misin?"},
        {"W_TYPE_9", "Bu rengi %s jetona satın al!"},
        {"W_TYPE_10", "Bu desteyi %s jetona satın al!"},
        {"W_TYPE_11", "Bu arka planı %s jetona satın al!"},

        // Modes, waiting and tournament stages
        {"GT_D1", "Tek Kart"},
        {"GT_D3", "Üç Kart"},
        {"GT_WD", "Kazanan El"},
        {"GT_DUEL", "Düello"},
        {"GT_TOUR", "Turnuva"},
        {"GT_WATCH", "50 Jeton Kazan"},
        {"VIDEO_PLAYING", "Video oynatılıyor"},
        {"VIDEO_REWARD", "Ödülün videonun sonunda"},
        {"ACT_FETCH", "Kartlar Dağıtılıyor.."},
        {"ACT_FINDO", "Rakip Aranıyor.."},
        {"ACT_FINDT", "Turnuva Aranıyor.."},
        {"ACT_ESTAB", "Bağlantı Kuruluyor.."},
        {"TOUR_FIRST", "Tebrikler, Birincisin!"},
        {"TOUR_SECOND", "Tebrikler, İkincisin!"},
        {"TOUR_QUART", "Çeyrek Final Başlıyor.."},
        {"TOUR_SEMI", "Yarı Final Başlıyor.."},
        {"TOUR_FINAL", "Büyük Final Başlıyor.."},
        {"TOUR_LOST", "Maalesef Kaybettin!"},
        {"TOUR_WAIT", "Rakipler Bekleniyor"},

        // The table
        {"GAME_BEAT", "Hedef: %s"},
        {"GAME_SCORE", "Puan: %s"},
        {"GAME_TIME", "Süre: %s"},
        {"GAME_MOVE", "Hamle: %s"},
        {"GAME_LOST", "Kaybettin"},
        {"GAME_HINT", "İpucu Yok"},
        {"GAME_WON", "Kazandın"},
        {"GAME_YC", "%s saniyen var"},
        {"GAME_RC", "Rakibin %s saniyesi var"},
        {"GAME_AUTOC", "Tamamla"},

        // Statistics
        {"STAT_MP", "Oynanan"},
        {"STAT_MW", "Kazanılan"},
        {"STAT_BS", "En İyi Puan"},
        {"STAT_BM", "En Az Hamle"},
        {"STAT_BT", "En İyi Süre"},
        {"STAT_DP", "Düellolar"},
        {"STAT_DW", "Kazanılan"},
        {"STAT_TP", "Toplam Gider"},
        {"STAT_TG", "Toplam Kazanç"},
        {"STAT_TOURP", "Oynanan"},
        {"STAT_T1", "Birincilik"},
        {"STAT_T2", "İkincilik"},
        {"DEMO_T1", "Ad Belirle"},
        {"DEMO_T2", "Avatar Seç"},
        {"MORE_APPS", "Diğer Oyunlar"},

        // Help and fees
        {"HELP_FEE", "Giriş"},
        {"HELP_REWARD", "Ödül"},
        {"HELP_INT", "İnternet Gerekli"},
        {"HELP_YES", "Evet"},
        {"HELP_NO", "Hayır"},
        {"HELP_T1", "1. Ödül"},
        {"HELP_T2", "2. Ödül"},

        // Daily reward
        {"DAILY_TITLE", "Günlük Ödül"},
        {"DAILY_1ST", "1. Gün"},
        {"DAILY_2ND", "2. Gün"},
        {"DAILY_3RD", "3. Gün"},
        {"DAILY_4TH", "4. Gün"},
        {"DAILY_5TH", "5+. Gün"},
        {"DAILY_NOTIFICATION", "Günlük ödülün hazır. GEL ve OYNA!"},
        {"DAILY_DONT_MISS", "Günlük ödülünün süresi dolmak üzere. GEL ve AL!"},
        {"DAILY_COLLECT", "Topla"},

        // Store, credits, options and profile
        {"STORE", "Mağaza"},
        {"ABOUT_TITLE", "Hakkımızda"},
        {"ABOUT_DEV", "Geliştirici"},
        {"ABOUT_GRAPH", "Grafik"},
        {"ABOUT_THANK", "Teşekkürler"},
        {"OPT_LEFT_HAND", "Sol el"},
        {"OPT_NO_BG", "Arka Plan Yok"},
        {"OPT_SOUND", "Ses"},
        {"OPS_BGS", "Arka Planlar"},
        {"OPS_DECKS", "Desteler"},
        {"SWITCH_ON", "ON"},
        {"SWITCH_OFF", "OFF"},
        {"OPS_SETTINGS", "Ayarlar"},
        {"PR_PROFILE", "PROFİL"},
        {"PR_SELECT_AVATAR", "Profil Resmini Seç"},
        {"PR_WRITE_NAME", "Adını yaz"},
        {"PR_STATS", "İstatistik"},
        {"PR_HELP", "Yardım"},
        {"OPT_COLOR", "Renk"},
        {"FC_FREE", "Bedava"},
        {"FC_CHIP", "Jeton"},
        {"ONLINE_MODE", "Çevrimiçi"},

        // Dialogs and results
        {"SBS_SELECT_BET", "Bahis Seç"},
        {"SBS_START_DUEL", "Düelloya Gir"},
        {"SBS_START_TOURNAMENT", "Turnuvaya Gir"},
        {"RS_NEW_GAME", "Yeni Oyun"},
        {"RS_REPLAY", "Tekrar"},
        {"RS_CONTINUE", "Devam"},
        {"RS_WARNING", "Uyarı"},
        {"RS_EXIT", "Çıkış"},
        {"PPV_FREE", "Bedava"},
        {"WS_RECORD", "Yeni Rekor"},
        {"WS_YOU_HAVE", "Bakiyen"},
        {"IR_GET_FREE", "Puan ver, bedava JETON kazan :)"},
        {"IR_NO_THANKS", "Şimdi Değil"},
        {"IR_RATE_US", "Puan Ver"},
    };
    return table;
}

} // namespace solitaire::texts
