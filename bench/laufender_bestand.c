// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the speed of qorvik-cli: reads the bookings of a book file of the current
// generation as plain text and writes one line per booking with its running balance, the
// amounts with German separators. It checks nothing a real reader would check.

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Lines in front of the bookings: the marker, seven header lines and the 24 key lines.
enum { KopfZeilen = 1 + 7 + 24, AnfangsbestandZeile = 4 };

// Cents of an amount text: its digits, negative when it holds a minus sign.
static long long Cent(const char *text, const char *ende)
{
    long long wert = 0;
    int negativ = 0;
    for (; text < ende; ++text) {
        if (*text >= '0' && *text <= '9')
            wert = wert * 10 + (*text - '0');
        else if (*text == '-')
            negativ = 1;
    }
    return negativ ? -wert : wert;
}

// Writes cents as "1.234,56" into text; returns its length.
static int Formatiere(long long cent, char *text)
{
    char umgekehrt[32];
    int n = 0;
    unsigned long long betrag = cent < 0 ? 0ULL - (unsigned long long)cent : (unsigned long long)cent;
    umgekehrt[n++] = (char)('0' + betrag % 10);
    betrag /= 10;
    umgekehrt[n++] = (char)('0' + betrag % 10);
    betrag /= 10;
    umgekehrt[n++] = ',';
    int stellen = 0;
    do {
        if (stellen > 0 && stellen % 3 == 0)
            umgekehrt[n++] = '.';
        umgekehrt[n++] = (char)('0' + betrag % 10);
        betrag /= 10;
        ++stellen;
    } while (betrag > 0);
    if (cent < 0)
        umgekehrt[n++] = '-';
    for (int i = 0; i < n; ++i)
        text[i] = umgekehrt[n - 1 - i];
    text[n] = '\0';
    return n;
}

int main(int argc, char **argv)
{
    if (argc != 2) {
        fputs("Aufruf: laufender_bestand BUCH\n", stderr);
        return 2;
    }
    FILE *datei = fopen(argv[1], "rb");
    if (!datei) {
        perror(argv[1]);
        return 1;
    }
    static char zeile[64 * 1024];
    long long bestand = 0;
    long nr = 0;
    char betrag[32];
    char saldo[32];
    for (long z = 1; fgets(zeile, sizeof zeile, datei); ++z) {
        size_t laenge = strcspn(zeile, "\r\n");
        zeile[laenge] = '\0';
        if (z == AnfangsbestandZeile)
            bestand = Cent(zeile, zeile + laenge);
        if (z <= KopfZeilen)
            continue;
        // S or H;amount;account;date;text (the text may hold further semicolons)
        char *felder[5];
        char *p = zeile;
        for (int f = 0; f < 4; ++f) {
            felder[f] = p;
            p = strchr(p, ';');
            if (!p)
                break;
            *p++ = '\0';
        }
        if (!p)
            continue;
        felder[4] = p;
        const long long cent = Cent(felder[1], felder[1] + strlen(felder[1]));
        const int einnahme = felder[0][0] == 'S';
        bestand += einnahme ? cent : -cent;
        Formatiere(cent, betrag);
        Formatiere(bestand, saldo);
        printf("%ld  %s  %s  %s  %s  %s  %s\n", ++nr, einnahme ? betrag : "", einnahme ? "" : betrag, felder[2],
               saldo, felder[3], felder[4]);
    }
    fclose(datei);
    return 0;
}
