#pragma once

#include "settings/LoadedSettings.h"
#include "store/TableOps.h"

#include <QChar>
#include <QString>
#include <array>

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
    // The settings NachUsl loaded from the open base; the settings page keeps the server and
    // document rows current. The decimals and the organisation live on in toch_deng,
    // toch_ves1p, toch_vesNp and organizac.
    settings::LoadedSettings settings;
};
