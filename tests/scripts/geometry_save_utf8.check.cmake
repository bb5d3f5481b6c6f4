# SPDX-License-Identifier: GPL-3.0-or-later
# The memo's lines byte for byte: "ä" as UTF-8 (C3 A4, not Windows-1252's
# E4), CR LF after each line, no byte order mark.
expect_bytes(report.txt "G: x= (1 ;1 ;1) + t * (1 ;2 ;3)\r\nK: m = (0 ;0 ;0); r = 3\r\nKugelvolumen V: 113.1\r\nKugeloberfläche O: 113.1\r\nSchnittpunkte: (1.3539 ;1.7078 ;2.0617); (-0.21103 ;-1.4221 ;-2.6331)\r\n")
