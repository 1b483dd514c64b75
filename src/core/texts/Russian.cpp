/*
 * Supplies the Russian wording of the game, built at compile time and handed out as a read-only
 * view. Each pair ties a key shared with the other languages to the text for the screen, so a
 * translator edits the right-hand side and leaves the left alone. Sentences address the player
 * with the polite plural, and a new one should keep to that. Patterns keep exactly one %s, the
 * place where a price, score, time or count goes.
 */
#include "core/texts/Texts.h"

namespace solitaire::texts {

// Nothing is built or allocated on a call, so it can be made as often as needed and from any
// thread. The pairs come in the order written below, grouped by the part of the game and not
// sorted by key, so a binary search over the span would fail.
Table russian() {
    // Russian nouns change with the number before them, and several patterns avoid that. GAME_MOVE
    // puts the noun first, so "Ходы: 1" and "Ходы: 5" both read well, and GAME_YC shortens the
    // unit to "сек.", which fits 1, 2 and 5 alike. Values may repeat where keys may not: STAT_MW,
    // STAT_DW and STAT_T1 are all "Побед", so an entry can be told apart by its key alone.
    static constexpr Text table[] = {
        // Warnings
        {"W_TYPE_1", "Вы покидаете турнир. Прогресс будет потерян!"},
        {"W_TYPE_2", "Вы покидаете дуэль. Ставка не вернётся!"},
        {"W_TYPE_3", "Вы покидаете игру. Прогресс будет потерян!"},
        {"W_TYPE_4", "Нужен доступ в интернет!"},
        {"W_TYPE_5", "У вас не хватает фишек!"},
        {"W_TYPE_6", "Время сеанса истекло!"},
        {"W_TYPE_7", "Точно начать заново?"},
        {"W_TYPE_8", "Точно вернуться к этому ходу?"},
        {"W_TYPE_9", "Купите этот цвет за %s фишек!"},
        {"W_TYPE_10", "Купите эту колоду за %s фишек!"},
        {"W_TYPE_11", "Купите этот фон за %s фишек!"},

        // Modes, waiting and tournament stages
        {"GT_D1", "По одной"},
        {"GT_D3", "По три"},
        {"GT_WD", "Верный шанс"},
        {"GT_DUEL", "Дуэль"},
        {"GT_TOUR", "Турнир"},
        {"GT_WATCH", "Получить 50 фишек"},
        {"VIDEO_PLAYING", "Идёт видео"},
        {"VIDEO_REWARD", "Награда будет в конце"},
        {"ACT_FETCH", "Ищем расклад.."},
        {"ACT_FINDO", "Ищем соперника.."},
        {"ACT_FINDT", "Ищем турнир.."},
        {"ACT_ESTAB", "Устанавливаем соединение.."},
        {"TOUR_FIRST", "Ура, первое место!"},
        {"TOUR_SECOND", "Ура, второе место!"},
        {"TOUR_QUART", "Четвертьфинал.."},
        {"TOUR_SEMI", "Полуфинал.."},
        {"TOUR_FINAL", "Большой финал.."},
        {"TOUR_LOST", "Увы, поражение!"},
        {"TOUR_WAIT", "Ждём соперников"},

        // The table
        {"GAME_BEAT", "Цель: %s"},
        {"GAME_SCORE", "Счёт: %s"},
        {"GAME_TIME", "Время: %s"},
        {"GAME_MOVE", "Ходы: %s"},
        {"GAME_LOST", "Поражение"},
        {"GAME_HINT", "Нет ходов"},
        {"GAME_WON", "Победа"},
        {"GAME_YC", "У вас %s сек."},
        {"GAME_RC", "У соперника %s сек."},
        {"GAME_AUTOC", "Автосбор"},

        // Statistics
        {"STAT_MP", "Сыграно"},
        {"STAT_MW", "Побед"},
        {"STAT_BS", "Лучший счёт"},
        {"STAT_BM", "Мин. ходов"},
        {"STAT_BT", "Лучшее время"},
        {"STAT_DP", "Дуэлей"},
        {"STAT_DW", "Побед"},
        {"STAT_TP", "Потрачено"},
        {"STAT_TG", "Выиграно"},
        {"STAT_TOURP", "Сыграно"},
        {"STAT_T1", "Побед"},
        {"STAT_T2", "2-е место"},
        {"DEMO_T1", "Задать имя"},
        {"DEMO_T2", "Выбрать аватар"},
        {"MORE_APPS", "Ещё игры"},

        // Help and fees
        {"HELP_FEE", "Взнос"},
        {"HELP_REWARD", "Награда"},
        {"HELP_INT", "Нужен интернет"},
        {"HELP_YES", "Да"},
        {"HELP_NO", "Нет"},
        {"HELP_T1", "1-й приз"},
        {"HELP_T2", "2-й приз"},

        // Daily reward
        {"DAILY_TITLE", "Бонус дня"},
        {"DAILY_1ST", "День 1"},
        {"DAILY_2ND", "День 2"},
        {"DAILY_3RD", "День 3"},
        {"DAILY_4TH", "День 4"},
        {"DAILY_5TH", "День 5+"},
        {"DAILY_NOTIFICATION", "Бонус дня уже ждёт. ЗАХОДИТЕ ИГРАТЬ!"},
        {"DAILY_DONT_MISS", "Бонус дня скоро сгорит. УСПЕЙТЕ ЗАБРАТЬ!"},
        {"DAILY_COLLECT", "Забрать"},

        // Store, credits, options and profile
        {"STORE", "Магазин"},
        {"ABOUT_TITLE", "О нас"},
        {"ABOUT_DEV", "Разработка"},
        {"ABOUT_GRAPH", "Графика"},
        {"ABOUT_THANK", "Спасибо"},
        {"OPT_LEFT_HAND", "Для левши"},
        {"OPT_NO_BG", "Без фона"},
        {"OPT_SOUND", "Звук"},
        {"OPS_BGS", "Фоны"},
        {"OPS_DECKS", "Колоды"},
        {"SWITCH_ON", "ВКЛ"},
        {"SWITCH_OFF", "ВЫКЛ"},
        {"OPS_SETTINGS", "Настройки"},
        {"PR_PROFILE", "ПРОФИЛЬ"},
        {"PR_SELECT_AVATAR", "Выберите аватар"},
        {"PR_WRITE_NAME", "Введите имя"},
        {"PR_STATS", "Статистика"},
        {"PR_HELP", "Помощь"},
        {"OPT_COLOR", "Цвет"},
        {"FC_FREE", "Фишки"},
        {"FC_CHIP", "даром"},
        {"ONLINE_MODE", "Онлайн-игра"},

        // Dialogs and results
        {"SBS_SELECT_BET", "Ваша ставка"},
        {"SBS_START_DUEL", "Начать дуэль"},
        {"SBS_START_TOURNAMENT", "Начать турнир"},
        {"RS_NEW_GAME", "Новая игра"},
        {"RS_REPLAY", "Заново"},
        {"RS_CONTINUE", "Дальше"},
        {"RS_WARNING", "Внимание"},
        {"RS_EXIT", "Выход"},
        {"PPV_FREE", "Бесплатно"},
        {"WS_RECORD", "Рекорд!"},
        {"WS_YOU_HAVE", "У вас"},
        {"IR_GET_FREE", "Оцените нас и получите ФИШКИ :)"},
        {"IR_NO_THANKS", "Не сейчас"},
        {"IR_RATE_US", "Оценить"},
    };
    // Sizes in the views count bytes and not letters: in UTF-8 "Да" has two letters but a size of
    // 4. Code that cuts or measures these texts must step by whole characters.
    return table;
}

} // namespace solitaire::texts
