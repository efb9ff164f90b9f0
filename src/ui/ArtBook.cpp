#include "ui/ArtBook.h"

#include <QHash>
#include <QVariantList>

#include <utility>

namespace {

ArtLayer fill(const char *path, const char *color)
{
    return {QString::fromLatin1(path), QString::fromLatin1(color), {}, 0};
}

ArtLayer stroke(const char *path, const char *color, qreal width)
{
    return {QString::fromLatin1(path), {}, QString::fromLatin1(color), width};
}

ArtLayer both(const char *path, const char *fillColor, const char *strokeColor, qreal width)
{
    return {QString::fromLatin1(path), QString::fromLatin1(fillColor), QString::fromLatin1(strokeColor),
            width};
}

QHash<QString, Art> makeBook()
{
    QHash<QString, Art> book;
    // Icons (usually drawn as templates in one colour).
    book.insert(QStringLiteral("refreshBtn"),
                {{13, 13},
                 {stroke("M 11.2 6.5 A 4.7 4.7 0 1 1 9.6 3", "neutralsBase0", 1.6),
                  fill("M 8.4 0.6 L 12.4 2.6 L 9 5.4 Z", "neutralsBase0")}});
    book.insert(QStringLiteral("checkCompleted"),
                {{20, 20},
                 {stroke("M 10 1.5 A 8.5 8.5 0 1 1 9.99 1.5 Z", "success", 1.8),
                  stroke("M 5.8 10.3 L 8.7 13.1 L 14.3 7.2", "success", 2)}});
    book.insert(QStringLiteral("forward_arrow-bold"),
                {{20, 20},
                 {stroke("M 3 10 L 16 10", "primary", 2.4),
                  stroke("M 10.5 4.5 L 16 10 L 10.5 15.5", "primary", 2.4)}});
    // Sign-in screens.
    book.insert(QStringLiteral("loginLogo"),
                {{140, 40},
                 {fill("M 4 6 L 14 6 L 20 26 L 26 6 L 36 6 L 24 36 L 16 36 Z", "primary"),
                  fill("M 20 26 L 26 6 L 36 6 L 24 36 Z", "secondary"),
                  fill("M 46 14 L 52 14 L 52 34 L 46 34 Z M 56 14 L 62 14 L 62 34 L 56 34 Z "
                       "M 66 14 L 72 14 L 72 34 L 66 34 Z M 76 14 L 82 14 L 82 34 L 76 34 Z",
                       "neutrals700"),
                  fill("M 88 28 L 136 28 L 136 34 L 88 34 Z", "primary")}});
    book.insert(QStringLiteral("googleIcon"), {{20, 20},
                                               {stroke("M 17.6 8.4 A 7.8 7.8 0 1 0 17.8 11.2", "primary", 3),
                                                fill("M 10 8.4 L 18 8.4 L 18 11.6 L 10 11.6 Z", "primary")}});
    book.insert(QStringLiteral("microsoftIcon"),
                {{20, 20},
                 {fill("M 1 1 L 9.5 1 L 9.5 9.5 L 1 9.5 Z", "error"),
                  fill("M 10.5 1 L 19 1 L 19 9.5 L 10.5 9.5 Z", "success"),
                  fill("M 1 10.5 L 9.5 10.5 L 9.5 19 L 1 19 Z", "primary"),
                  fill("M 10.5 10.5 L 19 10.5 L 19 19 L 10.5 19 Z", "warning")}});
    book.insert(QStringLiteral("envelope"),
                {{20, 20},
                 {stroke("M 2 4.5 L 18 4.5 L 18 15.5 L 2 15.5 Z", "neutrals700", 1.5),
                  stroke("M 2 4.5 L 10 11 L 18 4.5", "neutrals700", 1.5)}});
    book.insert(QStringLiteral("password"),
                {{20, 20},
                 {stroke("M 3.5 9 L 16.5 9 L 16.5 18 L 3.5 18 Z", "neutrals700", 1.5),
                  stroke("M 6.5 9 L 6.5 6 A 3.5 3.5 0 0 1 13.5 6 L 13.5 9", "neutrals700", 1.5)}});
    book.insert(QStringLiteral("passwordEye"),
                {{20, 20},
                 {stroke("M 1.5 10 Q 10 1.5 18.5 10 Q 10 18.5 1.5 10 Z", "neutrals700", 1.5),
                  fill("M 10 7 A 3 3 0 1 1 9.99 7 Z", "neutrals700")}});
    // The eye of an attachment's preview button.
    book.insert(QStringLiteral("eye_Black"),
                {{24, 24},
                 {stroke("M 2 12 Q 12 2 22 12 Q 12 22 2 12 Z", "neutralsBase1", 1.5),
                  fill("M 12 8.5 A 3.5 3.5 0 1 1 11.99 8.5 Z", "neutralsBase1")}});
    book.insert(
        QStringLiteral("passwordEyeCross"),
        {{20, 20},
         {stroke("M 1.5 10 Q 10 1.5 18.5 10 Q 10 18.5 1.5 10 Z", "neutrals700", 1.5),
          fill("M 10 7 A 3 3 0 1 1 9.99 7 Z", "neutrals700"), stroke("M 3 17 L 17 3", "neutrals700", 1.5)}});
    book.insert(QStringLiteral("editTodo"),
                {{20, 20},
                 {stroke("M 3 17 L 3.8 13.2 L 13.5 3.5 L 16.5 6.5 L 6.8 16.2 Z", "primary", 1.5),
                  stroke("M 11.5 5.5 L 14.5 8.5", "primary", 1.5)}});
    book.insert(QStringLiteral("activityBackButton"),
                {{24, 24}, {stroke("M 20 12 L 4.5 12 M 11 5 L 4 12 L 11 19", "neutralsBase1", 2)}});
    // The top bars of pushed screens.
    book.insert(QStringLiteral("eventBackArrow"),
                {{16, 16}, {stroke("M 14 8 L 2.5 8 M 7.5 3 L 2.5 8 L 7.5 13", "neutralsBase1", 1.8)}});
    // The floating back button of the course screens, drawn on a dark circle.
    book.insert(QStringLiteral("whiteBack"),
                {{16, 16}, {stroke("M 14 8 L 2.5 8 M 7.5 3 L 2.5 8 L 7.5 13", "neutralsBase0", 1.8)}});
    // The full-screen video preview's back button: an arrow pointing left.
    book.insert(QStringLiteral("arrow.left"),
                {{24, 24}, {stroke("M 20 12 L 4.5 12 M 11 5 L 4 12 L 11 19", "neutralsBase1", 2.2)}});
    // The cover of a screen that is being recorded: a filled eye, crossed out.
    book.insert(QStringLiteral("eyeSlashFill"),
                {{50, 50},
                 {fill("M 3 25 Q 25 5 47 25 Q 25 45 3 25 Z", "secondary"),
                  fill("M 18 25 A 7 7 0 1 0 32 25 A 7 7 0 1 0 18 25 Z", "neutralsBase0"),
                  stroke("M 8 6 L 42 44", "neutralsBase0", 6), stroke("M 8 6 L 42 44", "secondary", 3)}});
    book.insert(QStringLiteral("editIcon"),
                {{18, 18},
                 {stroke("M 2.5 15.5 L 3.2 12 L 12 3.2 L 14.8 6 L 6 14.8 Z", "neutralsBase1", 1.5),
                  stroke("M 10.5 4.7 L 13.3 7.5", "neutralsBase1", 1.5)}});
    book.insert(QStringLiteral("active_edit"),
                {{20, 20},
                 {stroke("M 3 17 L 3.8 13.2 L 13.5 3.5 L 16.5 6.5 L 6.8 16.2 Z", "primary", 1.6),
                  stroke("M 11.5 5.5 L 14.5 8.5", "primary", 1.6)}});
    book.insert(QStringLiteral("ActivityEditButton"),
                {{24, 24},
                 {fill("M 12 1 A 11 11 0 1 1 11.99 1 Z", "primary100"),
                  stroke("M 7 17 L 7.6 14.2 L 14.8 7 L 17 9.2 L 9.8 16.4 Z", "primary", 1.4)}});
    book.insert(QStringLiteral("activityDeleteButton"),
                {{24, 24},
                 {fill("M 12 1 A 11 11 0 1 1 11.99 1 Z", "error100"),
                  stroke("M 7.5 8.5 L 16.5 8.5 M 10.5 8.5 L 10.5 7 L 13.5 7 L 13.5 8.5 "
                         "M 8.7 8.5 L 9.4 17 L 14.6 17 L 15.3 8.5",
                         "error", 1.4)}});
    book.insert(QStringLiteral("globe"),
                {{18, 18},
                 {stroke("M 9 1.5 A 7.5 7.5 0 1 1 8.99 1.5 Z", "neutralsBase1", 1.3),
                  stroke("M 9 1.5 Q 4.8 9 9 16.5 Q 13.2 9 9 1.5 M 1.5 9 L 16.5 9", "neutralsBase1", 1.3)}});
    // Pictures of the error and content-unavailable pages.
    book.insert(QStringLiteral("retry"), {{80, 80},
                                          {stroke("M 40 4 A 36 36 0 1 1 39.99 4 Z", "primary", 4),
                                           stroke("M 56 40 A 16 16 0 1 1 51.3 28.7", "neutrals700", 5),
                                           fill("M 47 20 L 58 25 L 50 34 Z", "neutrals700")}});
    book.insert(QStringLiteral("archieved"),
                {{80, 80},
                 {both("M 10 16 L 70 16 L 70 30 L 10 30 Z", "primary300", "primary700", 2),
                  both("M 14 30 L 66 30 L 66 68 L 14 68 Z", "primary100", "primary700", 2),
                  stroke("M 31 41 L 49 41", "primary700", 4)}});
    book.insert(QStringLiteral("deletedinfo"),
                {{80, 80},
                 {both("M 18 6 L 48 6 L 62 20 L 62 74 L 18 74 Z", "neutrals100", "neutrals500", 2),
                  stroke("M 48 6 L 48 20 L 62 20", "neutrals500", 2),
                  stroke("M 27 32 L 52 32 M 27 42 L 52 42 M 27 52 L 42 52", "neutrals400", 2.5),
                  fill("M 60 48 A 13 13 0 1 1 59.99 48 Z", "error"),
                  stroke("M 55 56 L 65 66 M 65 56 L 55 66", "neutralsBase0", 3)}});
    book.insert(QStringLiteral("deletedEvent"),
                {{80, 80},
                 {both("M 12 18 L 68 18 L 68 70 L 12 70 Z", "neutrals100", "neutrals500", 2),
                  fill("M 12 18 L 68 18 L 68 30 L 12 30 Z", "primary"),
                  stroke("M 26 11 L 26 23 M 54 11 L 54 23", "neutrals700", 3),
                  stroke("M 32 40 L 48 58 M 48 40 L 32 58", "error", 4)}});
    book.insert(QStringLiteral("delete"), {{80, 80},
                                           {stroke("M 16 20 L 64 20", "error", 4),
                                            stroke("M 32 19 L 32 12 L 48 12 L 48 19", "error", 3),
                                            both("M 22 24 L 58 24 L 54 70 L 26 70 Z", "error100", "error", 3),
                                            stroke("M 34 33 L 34 61 M 46 33 L 46 61", "error", 3)}});
    book.insert(QStringLiteral("emptyCourse"),
                {{250, 200},
                 {fill("M 35 182 A 90 10 0 1 0 215 182 A 90 10 0 1 0 35 182 Z", "neutrals100"),
                  both("M 100 38 L 150 38 L 150 92 L 100 92 Z", "secondary300", "secondary600", 2),
                  stroke("M 110 52 L 140 52 M 110 62 L 134 62", "secondary600", 2),
                  both("M 65 90 L 185 90 L 185 172 L 65 172 Z", "primary100", "primary500", 3),
                  both("M 65 90 L 42 60 L 112 60 L 125 90 Z", "primary200", "primary500", 3),
                  both("M 185 90 L 208 60 L 138 60 L 125 90 Z", "primary200", "primary500", 3)}});
    // Placeholders of the remote image views.
    book.insert(QStringLiteral("avatar.jpg"),
                {{44, 44},
                 {fill("M 22 0 A 22 22 0 1 1 21.99 0 Z", "neutrals200"),
                  fill("M 22 9 A 8 8 0 1 1 21.99 9 Z", "neutrals500"),
                  fill("M 8 37 C 10 27 34 27 36 37 A 20 20 0 0 1 8 37 Z", "neutrals500")}});
    book.insert(QStringLiteral("courseItem"),
                {{300, 150},
                 {fill("M 0 0 L 300 0 L 300 150 L 0 150 Z", "primary100"),
                  fill("M 240 22 A 18 18 0 1 1 239.99 22 Z", "warning200"),
                  fill("M 0 150 L 90 70 L 150 120 L 210 60 L 300 150 Z", "primary300")}});
    // The video card's play mark and the restriction sign of a locked video.
    book.insert(QStringLiteral("play"), {{44, 44},
                                         {fill("M 22 0 A 22 22 0 1 1 21.99 0 Z", "neutralsBase0"),
                                          fill("M 17 12 L 33 22 L 17 32 Z", "primary")}});
    book.insert(QStringLiteral("scrubbingAlert"),
                {{20, 20},
                 {stroke("M 10 1.5 A 8.5 8.5 0 1 1 9.99 1.5 Z", "warning", 1.6),
                  stroke("M 10 5.5 L 10 11", "warning", 1.8),
                  fill("M 10 13.2 A 1.2 1.2 0 1 1 9.99 13.2 Z", "warning")}});
    // Icons of the option sheets (24 by 24, drawn as templates unless they carry their own colours).
    book.insert(QStringLiteral("selectedRadio"), {{24, 24},
                                                  {stroke("M 12 3 A 9 9 0 1 1 11.99 3 Z", "primary", 2),
                                                   fill("M 12 7 A 5 5 0 1 1 11.99 7 Z", "primary")}});
    book.insert(QStringLiteral("unSelectedRadio"),
                {{24, 24}, {stroke("M 12 3 A 9 9 0 1 1 11.99 3 Z", "neutrals500", 2)}});
    book.insert(QStringLiteral("copyLink"),
                {{24, 24},
                 {stroke("M 10 14 L 14 10", "neutralsBase1", 2),
                  stroke("M 11 7 L 13.5 4.5 A 3.5 3.5 0 0 1 19.5 10.5 L 17 13", "neutralsBase1", 2),
                  stroke("M 13 17 L 10.5 19.5 A 3.5 3.5 0 0 1 4.5 13.5 L 7 11", "neutralsBase1", 2)}});
    book.insert(QStringLiteral("report"),
                {{24, 24},
                 {stroke("M 5 21 L 5 3", "neutralsBase1", 2),
                  stroke("M 5 4 L 18 4 L 15 8.5 L 18 13 L 5 13", "neutralsBase1", 2)}});
    // The filter checklist's boxes and its sections' arrows.
    book.insert(QStringLiteral("CheckMarked"),
                {{24, 24},
                 {fill("M 5 3 L 19 3 A 2 2 0 0 1 21 5 L 21 19 A 2 2 0 0 1 19 21 L 5 21 A 2 2 0 0 1 3 19 "
                       "L 3 5 A 2 2 0 0 1 5 3 Z",
                       "primary"),
                  stroke("M 7 12.5 L 10.5 16 L 17 8.5", "neutralsBase0", 2.2)}});
    book.insert(QStringLiteral("UnCheck"),
                {{24, 24},
                 {stroke("M 5 3.75 L 19 3.75 A 1.25 1.25 0 0 1 20.25 5 L 20.25 19 A 1.25 1.25 0 0 1 19 20.25 "
                         "L 5 20.25 A 1.25 1.25 0 0 1 3.75 19 L 3.75 5 A 1.25 1.25 0 0 1 5 3.75 Z",
                         "neutrals500", 1.5)}});
    book.insert(QStringLiteral("hideArrow"),
                {{24, 24}, {stroke("M 6 15 L 12 9 L 18 15", "neutralsBase1", 2)}});
    book.insert(QStringLiteral("showArrow"),
                {{24, 24}, {stroke("M 6 9 L 12 15 L 18 9", "neutralsBase1", 2)}});
    book.insert(QStringLiteral("checklistTodo"),
                {{24, 24},
                 {stroke("M 3 6 L 5 8 L 8.5 4.5 M 3 15 L 5 17 L 8.5 13.5", "neutralsBase1", 2),
                  stroke("M 11 6.5 L 21 6.5 M 11 15.5 L 21 15.5", "neutralsBase1", 2)}});
    book.insert(
        QStringLiteral("editTodo"),
        {{24, 24},
         {stroke("M 4 20 L 4.8 16 L 15.5 5.3 A 2.3 2.3 0 0 1 18.7 8.5 L 8 19.2 Z", "neutralsBase1", 2),
          stroke("M 13.5 7.3 L 16.7 10.5", "neutralsBase1", 2)}});
    book.insert(QStringLiteral("deleteTodo"),
                {{24, 24},
                 {stroke("M 4 6.5 L 20 6.5 M 9.5 6 L 9.5 3.5 L 14.5 3.5 L 14.5 6", "neutralsBase1", 2),
                  stroke("M 6 7 L 7.2 20.5 L 16.8 20.5 L 18 7", "neutralsBase1", 2),
                  stroke("M 10.5 10.5 L 10.5 17 M 13.5 10.5 L 13.5 17", "neutralsBase1", 1.6)}});
    book.insert(QStringLiteral("insta"),
                {{24, 24},
                 {fill("M 7 2 L 17 2 A 5 5 0 0 1 22 7 L 22 17 A 5 5 0 0 1 17 22 L 7 22 A 5 5 0 0 1 2 17 "
                       "L 2 7 A 5 5 0 0 1 7 2 Z",
                       "error"),
                  stroke("M 12 7.5 A 4.5 4.5 0 1 1 11.99 7.5 Z", "neutralsBase0", 2),
                  fill("M 17.5 5 A 1.3 1.3 0 1 1 17.49 5 Z", "neutralsBase0")}});
    book.insert(QStringLiteral("linkedin"),
                {{24, 24},
                 {fill("M 4 2 L 20 2 A 2 2 0 0 1 22 4 L 22 20 A 2 2 0 0 1 20 22 L 4 22 A 2 2 0 0 1 2 20 "
                       "L 2 4 A 2 2 0 0 1 4 2 Z",
                       "primary"),
                  fill("M 7.5 5.5 A 1.5 1.5 0 1 1 7.49 5.5 Z", "neutralsBase0"),
                  stroke("M 7.5 10 L 7.5 18 M 11 10 L 11 18", "neutralsBase0", 2.4),
                  stroke("M 11 13.5 A 3 3 0 0 1 17 13.5 L 17 18", "neutralsBase0", 2.4)}});
    book.insert(QStringLiteral("close"), {{24, 24},
                                          {fill("M 12 1 A 11 11 0 1 1 11.99 1 Z", "neutrals100"),
                                           stroke("M 8 8 L 16 16 M 16 8 L 8 16", "neutrals700", 2)}});
    // A bare cross, for a close control drawn in one colour over the page.
    book.insert(QStringLiteral("Cross"),
                {{24, 24}, {stroke("M 6 6 L 18 18 M 18 6 L 6 18", "neutralsBase1", 2)}});
    // The lock banner's close mark (on the dark banner) and the padlock of a locked course item.
    book.insert(QStringLiteral("learningPathLockClose"),
                {{16, 16}, {stroke("M 4 4 L 12 12 M 12 4 L 4 12", "neutralsBase0", 1.8)}});
    // The video-link panel's "add a link" row: two links of a chain.
    book.insert(QStringLiteral("uploadUrl"),
                {{16, 16},
                 {stroke("M 6.5 9.5 L 9.5 6.5", "neutralsBase1", 1.6),
                  stroke("M 7.5 4.5 L 9 3 A 2.8 2.8 0 0 1 13 7 L 11.5 8.5", "neutralsBase1", 1.6),
                  stroke("M 8.5 11.5 L 7 13 A 2.8 2.8 0 0 1 3 9 L 4.5 7.5", "neutralsBase1", 1.6)}});
    // The padlock of a locked learning-path item, on its badge's disc.
    book.insert(QStringLiteral("learningPathLockIcon"),
                {{14, 14},
                 {stroke("M 4.5 6.5 L 4.5 4.5 A 2.5 2.5 0 0 1 9.5 4.5 L 9.5 6.5", "neutralsBase0", 1.4),
                  fill("M 3 6.5 L 11 6.5 L 11 12.5 L 3 12.5 Z", "neutralsBase0")}});
    // The achievement screens' certificate: a scroll with a seal and its ribbons.
    book.insert(QStringLiteral("certificate"),
                {{64, 64},
                 {both("M 8 10 L 56 10 L 56 46 L 8 46 Z", "neutralsBase0", "primary", 2.5),
                  stroke("M 16 20 L 48 20 M 16 27 L 40 27", "neutralsBase1", 2.2),
                  fill("M 38 50 L 34 62 L 40 58 L 44 62 L 44 50 Z", "primary"),
                  fill("M 50 50 L 46 62 L 50 58 L 54 62 L 54 50 Z", "primary"),
                  both("M 46 34 A 9 9 0 1 1 45.99 34 Z", "warning", "primary", 2)}});
    // The empty achievements tab: a trophy on its stand.
    book.insert(
        QStringLiteral("achievement"),
        {{64, 64},
         {both("M 18 6 L 46 6 L 46 22 A 14 14 0 0 1 18 22 Z", "warning", "neutralsBase1", 2),
          stroke("M 18 11 L 9 11 A 8 8 0 0 0 18 27 M 46 11 L 55 11 A 8 8 0 0 1 46 27", "neutralsBase1", 2),
          fill("M 29 36 L 35 36 L 35 46 L 29 46 Z", "neutralsBase1"),
          fill("M 20 48 L 44 48 L 44 56 L 20 56 Z", "neutralsBase1")}});
    // The certificate card of a learning path: its star badge and its share mark.
    book.insert(QStringLiteral("achievementsStar"),
                {{24, 24},
                 {fill("M 12 1.5 L 14.9 8.2 L 22.2 8.8 L 16.7 13.6 L 18.3 20.7 L 12 17 L 5.7 20.7 L 7.3 13.6 "
                       "L 1.8 8.8 L 9.1 8.2 Z",
                       "primary")}});
    book.insert(QStringLiteral("learningPathShare"),
                {{24, 24},
                 {stroke("M 8.5 10.5 L 15.5 6.5 M 8.5 13.5 L 15.5 17.5", "neutralsBase1", 1.8),
                  fill("M 18 3 A 3 3 0 1 1 17.99 3 Z", "neutralsBase1"),
                  fill("M 6 9 A 3 3 0 1 1 5.99 9 Z", "neutralsBase1"),
                  fill("M 18 15 A 3 3 0 1 1 17.99 15 Z", "neutralsBase1")}});
    book.insert(QStringLiteral("lock"),
                {{24, 24},
                 {stroke("M 8 10.5 L 8 7.5 A 4 4 0 0 1 16 7.5 L 16 10.5", "neutralsBase1", 2),
                  fill("M 5.5 10.5 L 18.5 10.5 L 18.5 21 L 5.5 21 Z", "neutralsBase1")}});
    // The signed-in area's tabs and top bar (tab pictures are drawn as templates).
    book.insert(
        QStringLiteral("home"),
        {{24, 24},
         {both("M 3 11 L 12 3 L 21 11 L 19 11 L 19 21 L 14 21 L 14 15 L 10 15 L 10 21 L 5 21 L 5 11 Z",
               "neutralsBase1", "neutralsBase1", 1)}});
    book.insert(
        QStringLiteral("todo"),
        {{24, 24},
         {stroke("M 5 3 L 19 3 L 19 21 L 5 21 Z", "neutralsBase1", 1.8),
          stroke("M 8 8 L 9.5 9.5 L 12 7 M 8 13 L 9.5 14.5 L 12 12 M 14 8.5 L 17 8.5 M 14 13.5 L 17 13.5",
                 "neutralsBase1", 1.6)}});
    book.insert(QStringLiteral("allCourses"),
                {{24, 24},
                 {fill("M 3 3 L 10 3 L 10 10 L 3 10 Z M 14 3 L 21 3 L 21 10 L 14 10 Z "
                       "M 3 14 L 10 14 L 10 21 L 3 21 Z M 14 14 L 21 14 L 21 21 L 14 21 Z",
                       "neutralsBase1")}});
    book.insert(QStringLiteral("journalTab"),
                {{24, 24},
                 {stroke("M 6 3 L 19 3 L 19 21 L 6 21 Z M 9 3 L 9 21", "neutralsBase1", 1.8),
                  stroke("M 12 8 L 16 8 M 12 12 L 16 12", "neutralsBase1", 1.6)}});
    // The course cards: the status chips, the level chip, the options button, the picture placeholder
    // and the archived corner; the course search screen's back arrow.
    book.insert(
        QStringLiteral("yetToStart"),
        {{16, 16},
         {stroke("M 8 1.5 A 6.5 6.5 0 1 1 7.99 1.5 Z M 8 4.5 L 8 8 L 10.5 9.5", "priorityHigh", 1.6)}});
    book.insert(QStringLiteral("inProgress"),
                {{16, 16},
                 {stroke("M 8 1.5 A 6.5 6.5 0 1 1 7.99 1.5 Z", "priorityMedium", 1.6),
                  fill("M 8 4 A 4 4 0 0 1 8 12 Z", "priorityMedium")}});
    book.insert(QStringLiteral("completedStatus"),
                {{16, 16},
                 {fill("M 8 1 A 7 7 0 1 1 7.99 1 Z", "priorityLow"),
                  stroke("M 4.8 8.2 L 7 10.4 L 11.2 5.8", "neutralsBase0", 1.6)}});
    // The prerequisite card's status icons and its fixed illustration.
    book.insert(
        QStringLiteral("yetToStartNew"),
        {{16, 16},
         {stroke("M 8 1.5 A 6.5 6.5 0 1 1 7.99 1.5 Z M 8 4.5 L 8 8 L 10.5 9.5", "priorityHigh", 1.6)}});
    book.insert(QStringLiteral("inProgressNew"),
                {{16, 16},
                 {stroke("M 8 1.5 A 6.5 6.5 0 1 1 7.99 1.5 Z", "priorityMedium", 1.6),
                  fill("M 8 4 A 4 4 0 0 1 8 12 Z", "priorityMedium")}});
    book.insert(QStringLiteral("completedNew"),
                {{16, 16},
                 {fill("M 8 1 A 7 7 0 1 1 7.99 1 Z", "priorityLow"),
                  stroke("M 4.8 8.2 L 7 10.4 L 11.2 5.8", "neutralsBase0", 1.6)}});
    book.insert(QStringLiteral("prerequisitepreview"),
                {{84, 84},
                 {fill("M 0 0 L 84 0 L 84 84 L 0 84 Z", "primary100"),
                  fill("M 24 22 L 60 22 L 60 62 L 24 62 Z", "base0"),
                  stroke("M 30 32 L 54 32 M 30 40 L 54 40 M 30 48 L 46 48", "primary", 2.4)}});
    book.insert(QStringLiteral("level"), {{16, 16},
                                          {fill("M 2 12 L 5 12 L 5 15 L 2 15 Z M 6.5 8 L 9.5 8 L 9.5 15 L "
                                                "6.5 15 Z M 11 3 L 14 3 L 14 15 L 11 15 Z",
                                                "neutrals700")}});
    // The feed's book card: the book mark of its footer.
    book.insert(
        QStringLiteral("feedBook"),
        {{16, 16},
         {stroke("M 3 2.5 L 11.5 2.5 A 1.5 1.5 0 0 1 13 4 L 13 13.5 L 4.5 13.5 A 1.5 1.5 0 0 1 3 12 Z "
                 "M 3 12 A 1.5 1.5 0 0 1 4.5 10.5 L 13 10.5 M 6 5.5 L 10 5.5",
                 "neutrals700", 1.4)}});
    // The section titles of a topic page's "all" tab: snippets, events, courses, learning paths, books.
    book.insert(
        QStringLiteral("article"),
        {{20, 20},
         {stroke("M 4 2.5 L 16 2.5 L 16 17.5 L 4 17.5 Z M 7 6.5 L 13 6.5 M 7 10 L 13 10 M 7 13.5 L 11 13.5",
                 "neutralsBase1", 1.5)}});
    book.insert(
        QStringLiteral("globalCalender"),
        {{20, 20},
         {stroke("M 3 4.5 L 17 4.5 L 17 17 L 3 17 Z M 3 8.5 L 17 8.5 M 6.5 2.5 L 6.5 6 M 13.5 2.5 L 13.5 6",
                 "neutralsBase1", 1.5)}});
    book.insert(QStringLiteral("globalCourse"),
                {{20, 20},
                 {stroke("M 2.5 4 L 17.5 4 L 17.5 14 L 2.5 14 Z M 7 17 L 13 17", "neutralsBase1", 1.5),
                  fill("M 8.5 6.5 L 12.5 9 L 8.5 11.5 Z", "neutralsBase1")}});
    book.insert(QStringLiteral("globalPath"),
                {{20, 20},
                 {stroke("M 4 16 L 4 11 A 3.5 3.5 0 0 1 7.5 7.5 L 12.5 7.5 A 3.5 3.5 0 0 0 16 4",
                         "neutralsBase1", 1.6),
                  fill("M 4 16 A 2 2 0 1 1 3.99 16 Z M 16 4 A 2 2 0 1 1 15.99 4 Z", "neutralsBase1")}});
    book.insert(QStringLiteral("globalBook"),
                {{20, 20},
                 {stroke("M 4 3 L 14.5 3 A 1.5 1.5 0 0 1 16 4.5 L 16 17 L 5.5 17 A 1.5 1.5 0 0 1 4 15.5 Z "
                         "M 4 15.5 A 1.5 1.5 0 0 1 5.5 14 L 16 14 M 7.5 6.5 L 12.5 6.5",
                         "neutralsBase1", 1.5)}});
    // The learning-path cards: the path mark of the counts line and of the feed card's footer, and the
    // feed card's level mark.
    book.insert(QStringLiteral("browseConversionPath"),
                {{16, 16},
                 {stroke("M 3 13 L 3 9 A 3 3 0 0 1 6 6 L 10 6 A 3 3 0 0 0 13 3", "neutrals500", 1.6),
                  fill("M 3 13 A 1.6 1.6 0 1 1 2.99 13 Z M 13 3 A 1.6 1.6 0 1 1 12.99 3 Z", "neutrals500")}});
    book.insert(QStringLiteral("conversionPath"),
                {{16, 16},
                 {stroke("M 3 13 L 3 9 A 3 3 0 0 1 6 6 L 10 6 A 3 3 0 0 0 13 3", "neutrals700", 1.6),
                  fill("M 3 13 A 1.6 1.6 0 1 1 2.99 13 Z M 13 3 A 1.6 1.6 0 1 1 12.99 3 Z", "neutrals700")}});
    book.insert(QStringLiteral("commonFilter"),
                {{16, 16}, {stroke("M 2 4 L 14 4 M 4.5 8 L 11.5 8 M 7 12 L 9 12", "neutrals700", 1.6)}});
    book.insert(
        QStringLiteral("morevert"),
        {{24, 24},
         {fill("M 12 4 A 2 2 0 1 1 11.99 4 Z M 12 10 A 2 2 0 1 1 11.99 10 Z M 12 16 A 2 2 0 1 1 11.99 16 Z",
               "neutralsBase1")}});
    book.insert(
        QStringLiteral("coursePlaceHolder"),
        {{128, 72},
         {fill("M 0 0 L 128 0 L 128 72 L 0 72 Z", "neutrals100"),
          fill("M 44 52 L 58 34 L 68 46 L 74 40 L 86 52 Z M 76 24 A 5 5 0 1 1 75.99 24 Z", "neutrals300")}});
    // The snippet cards' helpful mark: the outline while the learner has not marked, filled once marked.
    book.insert(
        QStringLiteral("thumbup"),
        {{20, 20},
         {stroke("M 2 9 L 5 9 L 5 18 L 2 18 Z M 6 9 L 9 3 A 1.5 1.5 0 0 1 11.8 4.2 L 11 8 L 16 8 A 2 2 0 0 "
                 "1 17.9 10.4 L 16.5 16.5 A 2 2 0 0 1 14.5 18 L 6 18 Z",
                 "neutrals700", 1.4)}});
    book.insert(
        QStringLiteral("likedthumbup"),
        {{20, 20},
         {fill("M 2 9 L 5 9 L 5 18 L 2 18 Z M 6 9 L 9 3 A 1.5 1.5 0 0 1 11.8 4.2 L 11 8 L 16 8 A 2 2 0 0 1 "
               "17.9 10.4 L 16.5 16.5 A 2 2 0 0 1 14.5 18 L 6 18 Z",
               "primary")}});
    // The feed's marks and the knowledge-area card's emblem.
    book.insert(
        QStringLiteral("hashTag"),
        {{20, 20},
         {stroke("M 8 3 L 6 17 M 14 3 L 12 17 M 3 7.5 L 17 7.5 M 3 12.5 L 17 12.5", "neutrals700", 1.6)}});
    book.insert(QStringLiteral("knowledgeLevel"),
                {{80, 80}, {fill("M 40 2 L 73 21 L 73 59 L 40 78 L 7 59 L 7 21 Z", "neutrals500")}});
    book.insert(QStringLiteral("knowledgeLevelUp"),
                {{36, 36}, {stroke("M 18 30 L 18 7 M 8 17 L 18 7 L 28 17", "neutralsBase0", 4)}});
    book.insert(QStringLiteral("archive"),
                {{55, 55}, {fill("M 0 0 L 30 0 L 0 30 Z M 40 0 L 55 0 L 0 55 L 0 40 Z", "neutrals300")}});
    book.insert(QStringLiteral("searchBack"),
                {{24, 24}, {stroke("M 20 12 L 5 12 M 11 5 L 4 12 L 11 19", "neutralsBase1", 2)}});
    book.insert(QStringLiteral("searchIcon"),
                {{24, 24}, {stroke("M 17 10 A 7 7 0 1 1 16.99 9.9 Z M 15 15 L 21 21", "neutralsBase1", 2)}});
    // A clock face with an arrow turning back round it: a recent search.
    book.insert(QStringLiteral("historyClock"),
                {{24, 24},
                 {stroke("M 4 12 A 8 8 0 1 0 6.3 6.3 M 3 4 L 3 8 L 7 8 M 12 8 L 12 12 L 15 14",
                         "neutralsBase1", 2)}});
    book.insert(QStringLiteral("notification_bell"),
                {{24, 24},
                 {fill("M 12 2 C 8 2 6 5 6 9 L 6 14 L 4 17 L 20 17 L 18 14 L 18 9 C 18 5 16 2 12 2 Z "
                       "M 9.5 19 L 14.5 19 A 2.5 2.5 0 0 1 9.5 19 Z",
                       "neutralsBase1")}});
    // Announcements: the megaphone of the home card, the empty lists and the row's chevron.
    book.insert(QStringLiteral("campaign"),
                {{24, 24},
                 {fill("M 3 9 L 3 15 L 7 15 L 14 19.5 L 14 4.5 L 7 9 Z M 6 15.5 L 9 15.5 L 10 21 L 7.5 21 Z",
                       "primary"),
                  stroke("M 17 8.5 A 4.5 4.5 0 0 1 17 15.5", "primary", 1.8)}});
    book.insert(QStringLiteral("chevron_right"),
                {{20, 20}, {stroke("M 7.5 4.5 L 13 10 L 7.5 15.5", "neutralsBase1", 2)}});
    // A picture that did not load: a frame with a torn corner.
    book.insert(QStringLiteral("brokenImage"),
                {{48, 48},
                 {both("M 6 8 L 42 8 L 42 30 L 30 40 L 6 40 Z", "neutrals100", "neutrals500", 2),
                  stroke("M 30 40 L 32 32 L 42 30", "neutrals500", 2),
                  fill("M 15 14 A 3.5 3.5 0 1 1 14.99 14 Z", "neutrals400"),
                  stroke("M 9 34 L 18 24 L 24 30 L 28 26", "neutrals500", 2)}});
    // The audio player's controls.
    book.insert(QStringLiteral("audioPlay"), {{24, 24}, {fill("M 7 4 L 20 12 L 7 20 Z", "neutralsBase1")}});
    book.insert(
        QStringLiteral("audioPause"),
        {{24, 24}, {fill("M 6 4 L 10 4 L 10 20 L 6 20 Z M 14 4 L 18 4 L 18 20 L 14 20 Z", "neutralsBase1")}});
    book.insert(
        QStringLiteral("audioVolume"),
        {{24, 24},
         {fill("M 3 9 L 7 9 L 12 4 L 12 20 L 7 15 L 3 15 Z", "neutralsBase1"),
          stroke("M 15 8.5 A 5 5 0 0 1 15 15.5 M 17.5 5.5 A 9 9 0 0 1 17.5 18.5", "neutralsBase1", 1.8)}});
    book.insert(QStringLiteral("audioMuted"),
                {{24, 24},
                 {fill("M 3 9 L 7 9 L 12 4 L 12 20 L 7 15 L 3 15 Z", "neutralsBase1"),
                  stroke("M 15 9 L 21 15 M 21 9 L 15 15", "neutralsBase1", 1.8)}});
    book.insert(QStringLiteral("brantholmName"),
                {{150, 40},
                 {fill("M 4 6 L 14 6 C 22 6 22 18 14 19 C 23 20 23 34 14 34 L 4 34 Z", "primary"),
                  fill("M 30 14 L 36 14 L 36 34 L 30 34 Z M 42 14 L 48 14 L 48 34 L 42 34 Z "
                       "M 54 14 L 60 14 L 60 34 L 54 34 Z M 66 14 L 72 14 L 72 34 L 66 34 Z "
                       "M 78 14 L 84 14 L 84 34 L 78 34 Z M 90 14 L 96 14 L 96 34 L 90 34 Z",
                       "neutrals700"),
                  fill("M 102 28 L 146 28 L 146 34 L 102 34 Z", "secondary")}});
    // The course detail's notices and about tab.
    book.insert(QStringLiteral("archieveIcon"),
                {{20, 20},
                 {stroke("M 2.5 3.5 L 17.5 3.5 L 17.5 7 L 2.5 7 Z", "neutrals700", 1.5),
                  stroke("M 3.5 7 L 3.5 16.5 L 16.5 16.5 L 16.5 7", "neutrals700", 1.5),
                  stroke("M 8 10.5 L 12 10.5", "neutrals700", 1.5)}});
    book.insert(QStringLiteral("calendar_gray"),
                {{20, 20},
                 {stroke("M 2.5 4 L 17.5 4 L 17.5 17.5 L 2.5 17.5 Z", "neutrals500", 1.5),
                  stroke("M 2.5 8 L 17.5 8", "neutrals500", 1.5),
                  stroke("M 6.5 2 L 6.5 5.5 M 13.5 2 L 13.5 5.5", "neutrals500", 1.5)}});
    book.insert(QStringLiteral("category"),
                {{16, 16},
                 {stroke("M 2 2 L 7 2 L 7 7 L 2 7 Z M 9 2 L 14 2 L 14 7 L 9 7 Z "
                         "M 2 9 L 7 9 L 7 14 L 2 14 Z M 9 9 L 14 9 L 14 14 L 9 14 Z",
                         "primary", 1.3)}});
    book.insert(QStringLiteral("levelInAbout"),
                {{16, 16},
                 {fill("M 2 10 L 4.5 10 L 4.5 14 L 2 14 Z M 6.75 6 L 9.25 6 L 9.25 14 L 6.75 14 Z "
                       "M 11.5 2 L 14 2 L 14 14 L 11.5 14 Z",
                       "primary")}});
    book.insert(QStringLiteral("Student"), {{18, 23},
                                            {stroke("M 9 2.5 A 4 4 0 1 1 8.99 2.5 Z", "primary", 1.5),
                                             stroke("M 2 21 C 2 14 16 14 16 21", "primary", 1.5)}});
    book.insert(
        QStringLiteral("detail-icon-restricted"),
        {{20, 25},
         {stroke("M 10 2 L 18 5 L 18 12 C 18 17 14.5 21 10 23 C 5.5 21 2 17 2 12 L 2 5 Z", "secondary", 1.5),
          stroke("M 6.5 12.5 L 13.5 12.5", "secondary", 1.8)}});
    book.insert(
        QStringLiteral("creditIcon"),
        {{16, 16},
         {stroke("M 8 1.5 A 6.5 6.5 0 1 1 7.99 1.5 Z", "neutrals700", 1.3),
          fill("M 8 4 L 9.2 6.8 L 12 7 L 9.8 8.8 L 10.5 11.6 L 8 10 L 5.5 11.6 L 6.2 8.8 L 4 7 L 6.8 6.8 Z",
               "neutrals700")}});
    // The material cards: the audio tile's note (a template), and the slides and SCORM pictures.
    book.insert(QStringLiteral("audio"), {{24, 24},
                                          {stroke("M 9 18 L 9 5 L 20 3 L 20 16", "neutralsBase0", 2),
                                           fill("M 9 18 A 3 3 0 1 1 8.99 18 Z", "neutralsBase0"),
                                           fill("M 20 16 A 3 3 0 1 1 19.99 16 Z", "neutralsBase0")}});
    book.insert(QStringLiteral("pptImage"),
                {{320, 180},
                 {fill("M 0 0 L 320 0 L 320 180 L 0 180 Z", "warning200"),
                  both("M 70 30 L 250 30 L 250 140 L 70 140 Z", "neutralsBase0", "warning", 3),
                  fill("M 90 50 L 200 50 L 200 62 L 90 62 Z", "warning"),
                  fill("M 90 115 L 110 90 L 130 115 Z M 140 115 L 140 80 L 160 80 L 160 115 Z "
                       "M 170 115 L 170 95 L 190 95 L 190 115 Z",
                       "primary300"),
                  stroke("M 160 140 L 160 160 M 130 165 L 190 165", "warning", 3)}});
    book.insert(QStringLiteral("scromImage"),
                {{320, 180},
                 {fill("M 0 0 L 320 0 L 320 180 L 0 180 Z", "primary100"),
                  both("M 60 40 L 260 40 L 260 150 L 60 150 Z", "neutralsBase0", "primary500", 3),
                  fill("M 60 40 L 260 40 L 260 60 L 60 60 Z", "primary500"),
                  fill("M 145 80 L 185 100 L 145 120 Z", "primary300"),
                  stroke("M 80 135 L 240 135", "primary300", 4)}});
    // The video players' panel: the skip and play symbols, the rate button and the slider's thumb.
    book.insert(QStringLiteral("play.fill"), {{24, 24}, {fill("M 6 3 L 21 12 L 6 21 Z", "neutralsBase1")}});
    book.insert(
        QStringLiteral("pause.fill"),
        {{24, 24}, {fill("M 5 3 L 10 3 L 10 21 L 5 21 Z M 14 3 L 19 3 L 19 21 L 14 21 Z", "neutralsBase1")}});
    book.insert(QStringLiteral("forward.fill"),
                {{28, 24}, {fill("M 2 5 L 14 12 L 2 19 Z M 14 5 L 26 12 L 14 19 Z", "neutralsBase1")}});
    book.insert(QStringLiteral("backward.fill"),
                {{28, 24}, {fill("M 26 5 L 14 12 L 26 19 Z M 14 5 L 2 12 L 14 19 Z", "neutralsBase1")}});
    book.insert(QStringLiteral("playbackRate"),
                {{24, 24},
                 {stroke("M 4.5 16 A 8.5 8.5 0 1 1 19.5 16", "neutralsBase1", 2),
                  stroke("M 12 14 L 16 8.5", "neutralsBase1", 2),
                  fill("M 13.6 14 A 1.6 1.6 0 1 1 13.59 14 Z", "neutralsBase1")}});
    // The snippet file player's bar: its play and pause symbols and the full-screen button.
    book.insert(QStringLiteral("SnippetVideoPlay"),
                {{24, 24}, {fill("M 7 4 L 20 12 L 7 20 Z", "neutralsBase1")}});
    book.insert(
        QStringLiteral("snippetVideoPause"),
        {{24, 24}, {fill("M 6 4 L 10 4 L 10 20 L 6 20 Z M 14 4 L 18 4 L 18 20 L 14 20 Z", "neutralsBase1")}});
    book.insert(
        QStringLiteral("videoExpand"),
        {{36, 36},
         {stroke("M 8 15 L 8 8 L 15 8 M 21 8 L 28 8 L 28 15 M 28 21 L 28 28 L 21 28 M 15 28 L 8 28 L 8 21",
                 "neutralsBase1", 2.4)}});
    book.insert(QStringLiteral("sliderImage"),
                {{16, 16}, {both("M 14 8 A 6 6 0 1 1 13.99 8 Z", "neutralsBase0", "neutrals300", 1)}});
    // The document card's file and the document viewer's bar icons (drawn as templates).
    book.insert(QStringLiteral("document"),
                {{24, 24},
                 {stroke("M 6 2.5 L 14 2.5 L 19 7.5 L 19 21.5 L 6 21.5 Z M 14 2.5 L 14 7.5 L 19 7.5",
                         "neutralsBase1", 1.6),
                  stroke("M 9 12 L 16 12 M 9 15.5 L 16 15.5 M 9 19 L 13 19", "neutralsBase1", 1.4)}});
    book.insert(QStringLiteral("share_outline"),
                {{30, 30},
                 {stroke("M 15 19 L 15 3 M 9 9 L 15 3 L 21 9", "neutralsBase1", 2.4),
                  stroke("M 9 13 L 5 13 L 5 27 L 25 27 L 25 13 L 21 13", "neutralsBase1", 2.4)}});
    book.insert(QStringLiteral("download_certificate"),
                {{25, 30},
                 {stroke("M 12.5 3 L 12.5 20 M 5.5 13 L 12.5 20 L 19.5 13", "neutralsBase1", 2.4),
                  stroke("M 3 26 L 22 26", "neutralsBase1", 2.4)}});
    // The session check-in's pages and the discussion cards' avatar.
    book.insert(QStringLiteral("successTick"), {{100, 100},
                                                {fill("M 50 4 A 46 46 0 1 1 49.99 4 Z", "success"),
                                                 stroke("M 29 51 L 44 66 L 72 37", "neutralsBase0", 8)}});
    book.insert(QStringLiteral("accessDenied"),
                {{100, 100},
                 {fill("M 50 4 A 46 46 0 1 1 49.99 4 Z", "error"),
                  stroke("M 34 34 L 66 66 M 66 34 L 34 66", "neutralsBase0", 8)}});
    // The post composer's attachments: a picture's remove badge, the add tile's picture with a plus, the
    // video card's bin, the invitation's picture and camera, and the new-topic row's plus.
    book.insert(QStringLiteral("close_red"),
                {{24, 24}, {stroke("M 6 6 L 18 18 M 18 6 L 6 18", "error", 2.6)}});
    book.insert(QStringLiteral("add_image"),
                {{36, 36},
                 {stroke("M 4 8 L 26 8 L 26 28 L 4 28 Z", "neutrals700", 2),
                  stroke("M 4 24 L 12 16 L 18 22 L 21 19 L 26 24", "neutrals700", 2),
                  stroke("M 30 2 L 30 14 M 24 8 L 36 8", "primary", 2.4)}});
    book.insert(QStringLiteral("delete_redIcon"),
                {{20, 20},
                 {stroke("M 3 5 L 17 5 M 8 5 L 8 3 L 12 3 L 12 5", "priorityHigh", 1.6),
                  stroke("M 5 5 L 6 17.5 L 14 17.5 L 15 5 M 8.5 8 L 8.5 15 M 11.5 8 L 11.5 15",
                         "priorityHigh", 1.6)}});
    book.insert(QStringLiteral("snippetImgUpload"),
                {{20, 20},
                 {stroke("M 2 3 L 18 3 L 18 17 L 2 17 Z", "primary", 1.6),
                  stroke("M 2 14 L 7 9 L 11 13 L 13 11 L 18 15", "primary", 1.6),
                  fill("M 13.5 5.5 A 1.5 1.5 0 1 1 13.49 5.5 Z", "primary")}});
    book.insert(QStringLiteral("videoUpload"),
                {{20, 20},
                 {stroke("M 1.5 5 L 13 5 L 13 15 L 1.5 15 Z", "primary", 1.6),
                  stroke("M 13 8.5 L 18.5 5.5 L 18.5 14.5 L 13 11.5", "primary", 1.6)}});
    book.insert(QStringLiteral("newTagPlusButton"),
                {{20, 20},
                 {stroke("M 10 1.5 A 8.5 8.5 0 1 1 9.99 1.5 Z", "primary", 1.6),
                  stroke("M 10 6 L 10 14 M 6 10 L 14 10", "primary", 1.8)}});
    // The to-do tab's add button (a plus) and the priority picker's flag.
    book.insert(QStringLiteral("addTodo"),
                {{24, 24}, {stroke("M 12 4 L 12 20 M 4 12 L 20 12", "neutralsBase1", 2.5)}});
    book.insert(QStringLiteral("flag"), {{20, 20},
                                         {stroke("M 4 18.5 L 4 2.5", "neutralsBase1", 1.6),
                                          fill("M 4 3 L 16 3 L 13 7 L 16 11 L 4 11 Z", "neutralsBase1")}});
    book.insert(QStringLiteral("eventCalender"),
                {{20, 20},
                 {stroke("M 2.5 4 L 17.5 4 L 17.5 17.5 L 2.5 17.5 Z", "neutrals700", 1.5),
                  stroke("M 2.5 8 L 17.5 8", "neutrals700", 1.5),
                  stroke("M 6.5 2 L 6.5 5.5 M 13.5 2 L 13.5 5.5", "neutrals700", 1.5)}});
    // The helpful mark of a snippet: an outlined thumb, and a filled one once marked.
    book.insert(QStringLiteral("thumbup"),
                {{20, 20},
                 {stroke("M 2 9 L 5.5 9 L 5.5 18 L 2 18 Z", "neutrals700", 1.5),
                  stroke("M 5.5 9 L 9 2.5 C 10.8 2.5 11.6 3.6 11.2 5.4 L 10.6 8 L 16.4 8 C 17.6 8 18.4 9.1 "
                         "18.1 10.2 L 16.4 16.6 C 16.1 17.5 15.4 18 14.5 18 L 5.5 18",
                         "neutrals700", 1.5)}});
    book.insert(QStringLiteral("likedthumbup"),
                {{20, 20},
                 {fill("M 2 9 L 5.5 9 L 5.5 18 L 2 18 Z", "primary"),
                  fill("M 6.5 9 L 9 2.5 C 10.8 2.5 11.6 3.6 11.2 5.4 L 10.6 8 L 16.4 8 C 17.6 8 18.4 9.1 "
                       "18.1 10.2 L 16.4 16.6 C 16.1 17.5 15.4 18 14.5 18 L 6.5 18 Z",
                       "primary")}});
    book.insert(QStringLiteral("eventClockGray"),
                {{20, 20},
                 {stroke("M 10 2 A 8 8 0 1 1 9.99 2 Z", "neutrals700", 1.5),
                  stroke("M 10 5.5 L 10 10 L 13.5 12", "neutrals700", 1.5)}});
    // The event screens' marks and their picture placeholder.
    book.insert(
        QStringLiteral("eventLocation"),
        {{20, 20},
         {stroke("M 10 18 C 5 12 4 10 4 8 A 6 6 0 1 1 16 8 C 16 10 15 12 10 18 Z", "neutrals700", 1.5),
          stroke("M 10 5.5 A 2.5 2.5 0 1 1 9.99 5.5 Z", "neutrals700", 1.5)}});
    book.insert(QStringLiteral("mandatory_icon"),
                {{20, 20},
                 {stroke("M 10 2 A 8 8 0 1 1 9.99 2 Z", "neutrals700", 1.5),
                  stroke("M 10 5.5 L 10 11", "neutrals700", 1.8),
                  fill("M 10 13 A 1.2 1.2 0 1 1 9.99 13 Z", "neutrals700")}});
    // The journal card's confidentiality note: an "i" in a ring.
    book.insert(QStringLiteral("info"), {{20, 20},
                                         {stroke("M 10 2 A 8 8 0 1 1 9.99 2 Z", "priorityMedium", 1.5),
                                          fill("M 10 5 A 1.2 1.2 0 1 1 9.99 5 Z", "priorityMedium"),
                                          stroke("M 10 9 L 10 14.5", "priorityMedium", 1.8)}});
    book.insert(QStringLiteral("calenderRegistered"),
                {{14, 14},
                 {stroke("M 1.5 3 L 12.5 3 L 12.5 12.5 L 1.5 12.5 Z", "base0", 1.2),
                  stroke("M 4 7.8 L 6 9.8 L 10 5.8", "base0", 1.4)}});
    book.insert(QStringLiteral("eventImage"),
                {{250, 130},
                 {fill("M 0 0 L 250 0 L 250 130 L 0 130 Z", "neutrals100"),
                  stroke("M 95 40 L 155 40 L 155 95 L 95 95 Z", "neutrals300", 3),
                  stroke("M 95 55 L 155 55 M 110 33 L 110 46 M 140 33 L 140 46", "neutrals300", 3)}});
    book.insert(QStringLiteral("user"),
                {{40, 40},
                 {fill("M 20 0 A 20 20 0 1 1 19.99 0 Z", "neutrals100"),
                  fill("M 20 8 A 7 7 0 1 1 19.99 8 Z", "neutrals500"),
                  fill("M 7 34 C 9 25 31 25 33 34 C 29 38 11 38 7 34 Z", "neutrals500")}});
    // The assignment page: the attachment rows' eye, the banner's and reviewer's books, the pending
    // and saved status marks (drawn as templates).
    book.insert(QStringLiteral("eyeClear"),
                {{24, 24},
                 {stroke("M 2 12 Q 12 3 22 12 Q 12 21 2 12 Z", "neutrals700", 1.6),
                  fill("M 12 9 A 3 3 0 1 1 11.99 9 Z", "neutrals700")}});
    book.insert(
        QStringLiteral("assignmentBook"),
        {{24, 24},
         {stroke("M 4 4 L 10 4 Q 12 4 12 6 L 12 20 Q 12 18.5 10 18.5 L 4 18.5 Z", "neutralsBase1", 1.6),
          stroke("M 20 4 L 14 4 Q 12 4 12 6 L 12 20 Q 12 18.5 14 18.5 L 20 18.5 Z", "neutralsBase1", 1.6)}});
    book.insert(
        QStringLiteral("greenBook"),
        {{14, 14},
         {stroke("M 2 2.5 L 6 2.5 Q 7 2.5 7 3.5 L 7 12 Q 7 11 6 11 L 2 11 Z", "priorityLow", 1.2),
          stroke("M 12 2.5 L 8 2.5 Q 7 2.5 7 3.5 L 7 12 Q 7 11 8 11 L 12 11 Z", "priorityLow", 1.2)}});
    book.insert(QStringLiteral("time"), {{16, 16},
                                         {stroke("M 8 1.5 A 6.5 6.5 0 1 1 7.99 1.5 Z", "priorityMedium", 1.4),
                                          stroke("M 8 4.5 L 8 8 L 10.5 9.5", "priorityMedium", 1.4)}});
    book.insert(QStringLiteral("savedImage"),
                {{16, 16}, {stroke("M 3 2 L 13 2 L 13 14 L 8 10.5 L 3 14 Z", "priorityHigh", 1.4)}});
    // The book reader: the contents button, the step arrows, the unit cover's contents mark, the
    // summary's category and level marks and the cover stand-in.
    book.insert(
        QStringLiteral("bookList"),
        {{18, 10},
         {fill("M 0 0 L 18 0 L 18 2 L 0 2 Z M 0 4 L 18 4 L 18 6 L 0 6 Z M 0 8 L 18 8 L 18 10 L 0 10 Z",
               "neutralsBase1")}});
    book.insert(QStringLiteral("arrowBackTest"),
                {{20, 20},
                 {stroke("M 17 10 L 4 10", "neutralsBase1", 2.4),
                  stroke("M 9.5 4.5 L 4 10 L 9.5 15.5", "neutralsBase1", 2.4)}});
    book.insert(QStringLiteral("arrow_forward"), {{24, 24},
                                                  {stroke("M 4 12 L 19 12", "neutralsBase1", 2.4),
                                                   stroke("M 13 6 L 19 12 L 13 18", "neutralsBase1", 2.4)}});
    // The feedback intro's speech bubble.
    book.insert(QStringLiteral("comment"),
                {{80, 80},
                 {stroke("M 10 14 L 70 14 L 70 54 L 34 54 L 20 68 L 22 54 L 10 54 Z", "neutrals700", 4),
                  stroke("M 22 28 L 58 28 M 22 40 L 48 40", "neutrals700", 4)}});
    book.insert(QStringLiteral("contensIcon"),
                {{24, 24},
                 {stroke("M 5 3 L 19 3 L 19 21 L 5 21 Z", "primary", 1.6),
                  stroke("M 8.5 8 L 15.5 8 M 8.5 12 L 15.5 12 M 8.5 16 L 13 16", "primary", 1.6)}});
    book.insert(QStringLiteral("categoryGreen"),
                {{16, 16},
                 {fill("M 1 1 L 7 1 L 7 7 L 1 7 Z M 9 1 L 15 1 L 15 7 L 9 7 Z M 1 9 L 7 9 L 7 15 L 1 15 Z "
                       "M 9 9 L 15 9 L 15 15 L 9 15 Z",
                       "success")}});
    book.insert(QStringLiteral("learningPathTune"),
                {{16, 16},
                 {stroke("M 1 4 L 15 4 M 1 12 L 15 12", "neutrals800", 1.4),
                  fill("M 5 4 A 2 2 0 1 1 4.99 4 Z M 11 12 A 2 2 0 1 1 10.99 12 Z", "neutrals800")}});
    book.insert(QStringLiteral("LpCourseImage"),
                {{300, 150},
                 {fill("M 0 0 L 300 0 L 300 150 L 0 150 Z", "primary100"),
                  fill("M 120 40 L 180 40 L 180 110 L 120 110 Z", "primary300"),
                  fill("M 128 48 L 150 48 L 150 102 L 128 102 Z", "primary100")}});
    // The to-do cards' kind icons, the overdue section's expand and collapse marks and the
    // learning-path chip's mark.
    book.insert(
        QStringLiteral("todoActivity"),
        {{20, 20},
         {stroke("M 4 3 L 16 3 L 16 17 L 4 17 Z M 7 8 L 9 10 L 13 6 M 7 13 L 13 13", "neutrals700", 1.4)}});
    book.insert(
        QStringLiteral("todoCourse"),
        {{20, 20},
         {stroke("M 2 5 L 10 2 L 18 5 L 10 8 Z M 5 6.5 L 5 12 Q 10 15 15 12 L 15 6.5", "neutrals700", 1.4)}});
    book.insert(
        QStringLiteral("todoSnippet"),
        {{20, 20}, {stroke("M 3 4 L 17 4 L 17 14 L 8 14 L 4 17 L 4 14 L 3 14 Z", "neutrals700", 1.4)}});
    book.insert(QStringLiteral("todoEvent"),
                {{20, 20},
                 {stroke("M 3 5 L 17 5 L 17 17 L 3 17 Z M 3 9 L 17 9 M 7 3 L 7 7 M 13 3 L 13 7",
                         "neutrals700", 1.4)}});
    book.insert(QStringLiteral("todoSession"),
                {{20, 20},
                 {stroke("M 2 4 L 18 4 L 18 14 L 2 14 Z M 7 18 L 13 18 M 10 14 L 10 18", "neutrals700", 1.4),
                  fill("M 8 7 L 13 9 L 8 11 Z", "neutrals700")}});
    book.insert(QStringLiteral("todoAsssignment"),
                {{20, 20},
                 {stroke("M 5 2 L 13 2 L 16 5 L 16 18 L 5 18 Z M 8 8 L 13 8 M 8 11 L 13 11 M 8 14 L 11 14",
                         "neutrals700", 1.4)}});
    book.insert(QStringLiteral("expandButton"),
                {{20, 20}, {stroke("M 5 8 L 10 13 L 15 8", "neutrals700", 1.6)}});
    book.insert(QStringLiteral("hideActivity"),
                {{20, 20}, {stroke("M 5 12 L 10 7 L 15 12", "neutrals700", 1.6)}});
    book.insert(QStringLiteral("learningTodoIcon"),
                {{16, 16},
                 {stroke("M 2 13 L 6 9 L 9 11 L 14 4", "neutrals700", 1.4),
                  fill("M 12 3 L 15 3 L 15 6 Z", "neutrals700")}});
    // The profile's cards: the rank, trophy, sign-out, credit and profile marks, the expertise star
    // and the row chevron.
    book.insert(QStringLiteral("rank"),
                {{24, 24},
                 {fill("M 3 13 L 8 13 L 8 21 L 3 21 Z M 9.5 7 L 14.5 7 L 14.5 21 L 9.5 21 Z "
                       "M 16 10 L 21 10 L 21 21 L 16 21 Z",
                       "primary")}});
    book.insert(
        QStringLiteral("trophie_green"),
        {{25, 24},
         {stroke("M 7 3 L 18 3 L 18 9 A 5.5 5.5 0 0 1 7 9 Z M 7 5 L 3.5 5 Q 3.5 11 8 11 "
                 "M 18 5 L 21.5 5 Q 21.5 11 17 11 M 12.5 14.5 L 12.5 18 M 8 21 L 17 21 L 16 18 L 9 18 Z",
                 "primary", 1.6)}});
    book.insert(
        QStringLiteral("logout_Green"),
        {{24, 24},
         {stroke("M 14 4 L 5 4 L 5 20 L 14 20 M 10 12 L 21 12 M 17 8 L 21 12 L 17 16", "primary", 1.8)}});
    book.insert(QStringLiteral("nav-right"),
                {{20, 20}, {stroke("M 8 5 L 13 10 L 8 15", "neutrals700", 1.6)}});
    book.insert(QStringLiteral("creditIcon_green"),
                {{24, 24},
                 {stroke("M 12 2.5 A 9.5 9.5 0 1 1 11.99 2.5 Z", "primary", 1.6),
                  stroke("M 15 8.5 Q 12 6.5 9.5 8.5 Q 8 10.5 12 12 Q 16 13.5 14.5 15.5 Q 12 17.5 9 15.5 "
                         "M 12 5.5 L 12 18.5",
                         "primary", 1.6)}});
    book.insert(QStringLiteral("expertiseStar"),
                {{16, 16},
                 {fill("M 8 1 L 10 5.6 L 15 6 L 11.2 9.3 L 12.4 14.2 L 8 11.6 L 3.6 14.2 L 4.8 9.3 L 1 6 "
                       "L 6 5.6 Z",
                       "warning300")}});
    book.insert(QStringLiteral("account_circle"),
                {{24, 24},
                 {stroke("M 12 2.5 A 9.5 9.5 0 1 1 11.99 2.5 Z", "primary", 1.6),
                  stroke("M 12 7 A 3.2 3.2 0 1 1 11.99 7 Z M 6 18.5 Q 12 12.5 18 18.5", "primary", 1.6)}});
    book.insert(QStringLiteral("arrow_down"),
                {{20, 20}, {stroke("M 5 8 L 10 13 L 15 8", "neutralsBase1", 1.8)}});
    // The leaderboard's period picker.
    book.insert(QStringLiteral("downArrow"),
                {{18, 18}, {stroke("M 4.5 7 L 9 11.5 L 13.5 7", "neutralsBase1", 1.6)}});
    book.insert(QStringLiteral("arrow_up"),
                {{20, 20}, {stroke("M 5 12 L 10 7 L 15 12", "neutralsBase1", 1.8)}});
    // Names the screens give to pictures the book already draws: the instructor-led cards' author,
    // day, time and venue rows, their seat and registration notices, the to-do's reopen button, and the
    // instructor-led timeline's completion mark and lock.
    static const std::pair<const char *, const char *> sameArt[] = {
        {"author", "user"},
        {"batchVenue", "eventLocation"},
        {"pin", "eventLocation"},
        {"calanderGray", "calendar_gray"},
        {"courseDate", "eventCalender"},
        {"sessionCalnder", "eventCalender"},
        {"clock", "eventClockGray"},
        {"book", "document"},
        {"enrollementRestricted", "user"},
        {"noSeates", "user"},
        {"registrationClosed", "lock"},
        {"reopen", "retry"},
        {"completed", "checkCompleted"},
        {"secondariesLock", "lock"},
        {"avatar", "avatar.jpg"},
        // The to-do forms' calendar button, mandatory check box and the add menu's entries.
        {"calendar_today", "eventCalender"},
        {"checkmark_new", "CheckMarked"},
        {"unChecked", "UnCheck"},
        {"closeActivity", "Cross"},
        {"close_Dark", "Cross"},
        {"addCourse", "document"},
        {"addActivity", "checklistTodo"},
        // The assign-course form's two info icons.
        {"infoAssignCourse", "info"},
        // The global search's topic section heading.
        {"tag", "category"},
    };
    for (const auto &[name, drawn] : sameArt) {
        const QString key = QString::fromLatin1(name);
        if (!book.contains(key))
            book.insert(key, book.value(QString::fromLatin1(drawn)));
    }
    return book;
}

const QHash<QString, Art> &book()
{
    static const QHash<QString, Art> table = makeBook();
    return table;
}

} // namespace

ArtBook::ArtBook(QObject *parent) : QObject(parent) {}

std::optional<Art> ArtBook::find(const QString &name)
{
    const auto found = book().constFind(name);
    if (found == book().constEnd())
        return std::nullopt;
    return *found;
}

QStringList ArtBook::names()
{
    QStringList all = book().keys();
    all.sort();
    return all;
}

QVariantMap ArtBook::art(const QString &name) const
{
    const std::optional<Art> found = find(name);
    QVariantList layers;
    if (found) {
        for (const ArtLayer &layer : found->layers) {
            layers.append(QVariantMap{{QStringLiteral("path"), layer.path},
                                      {QStringLiteral("fill"), layer.fill},
                                      {QStringLiteral("stroke"), layer.stroke},
                                      {QStringLiteral("strokeWidth"), layer.strokeWidth}});
        }
    }
    return {{QStringLiteral("width"), found ? found->size.width() : 0.0},
            {QStringLiteral("height"), found ? found->size.height() : 0.0},
            {QStringLiteral("layers"), layers}};
}

bool ArtBook::has(const QString &name) const
{
    return book().contains(name);
}
