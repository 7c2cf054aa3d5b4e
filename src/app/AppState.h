#pragma once

#include "store/TableOps.h"

#include <QChar>
#include <QString>
#include <array>

// What NachUsl reads from the settings rows of the open base (column set_1 unless noted).
struct ModeSettings
{
    bool useServer = false;  // row 2
    QString host;            // row 3, the menu server's address
    QString portText;        // row 4 as stored
    quint16 port = 0;        // row 4 read as a whole number; 0 when it is none in 0..65535
    QString login;           // row 5
    QString serverPassword;  // row 6 as stored (possibly in its protected form)
    bool insertLogo = false; // row 7
    QString okudRequisition; // row 8
    QString okudCard;        // row 9
    QString okpo;            // row 10
};

// The run-time state shared by every part of the window. It lives as long as TForm1.
struct AppState
{
    QString adr;           // work folder, with a trailing '/'
    QString razd;          // current menu kind
    QString podrazd;       // current section
    QString id_rzd;        // current kind's id in Razdel, as text
    int toch_deng = 0;     // decimals of money
    int toch_ves1p = 0;    // decimals of the weight of one portion
    int toch_vesNp = 0;    // decimals of the weight of several portions
    bool zagruz = false;   // the program itself is setting controls: change handlers do nothing
    bool izmenSet = false; // kinds or sections changed on the settings page
    bool mov = false;      // a dish drag is in progress
    int y1_mov = 0;
    int y2_mov = 0;
    QChar simv{u'\v'}; // field separator of the menu server messages (code 11)
    // Rows 1..4 of the drag buffer are indexes 0..3: two dragged dishes, then the dish
    // columns and whether each is read as a number ("1") or as text ("0").
    std::array<store::DishRow, 4> mas_blud_peretask;
    QString organizac; // organisation name
    ModeSettings settings;
};
