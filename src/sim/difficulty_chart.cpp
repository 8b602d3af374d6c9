/*
 * Draws the chart by appending SVG elements to one string, from the background and grid through a
 * column per level to the legend. Later elements cover earlier ones, so the order of appending is
 * also the order of layers: a bar, then its interval line, then the win-rate point. Rates from 0
 * to 1 are turned into page positions by the local function y, since SVG coordinates grow
 * downwards.
 */
#include "sim/difficulty_chart.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr double kLeft = 60, kRight = 20, kTop = 40, kBottom = 60, kHeight = 320;
// Star colours: none, one, two, three.
const char* const kStarColour[] = {"#e6e6e6", "#f6d98b", "#f0b73e", "#d98a00"};

// Cuts its output at 255 characters, so text of open length, the title and the polyline points, is
// joined outside it. Arguments are doubles, so patterns need %f conversions; spare arguments are
// ignored.
std::string Format(const char* pattern, double a, double b = 0, double c = 0, double d = 0) {
  char text[256];
  std::snprintf(text, sizeof text, pattern, a, b, c, d);
  return text;
}

// Enough for text between tags; quotes pass unchanged, so the result does not suit an attribute
// value.
std::string Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

}  // namespace

std::string DifficultyChart(const std::vector<LevelSummary>& levels, const std::string& title) {
  const double step = 36;
  // Ten levels give 60 + 20 + 360 = 440; an empty list still gets the width of one column.
  const double width = kLeft + kRight + step * std::max<size_t>(levels.size(), 1);
  const double height = kTop + kHeight + kBottom;
  // Rate 1 lands on 40, 0.5 on 200 and 0 on 360.
  auto y = [](double rate) { return kTop + kHeight * (1 - rate); };
  std::string svg = Format(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%.0f\" height=\"%.0f\" "
      "font-family=\"sans-serif\" font-size=\"12\">\n",
      width, height);
  svg += Format("<rect width=\"%.0f\" height=\"%.0f\" fill=\"white\"/>\n", width, height);
  svg += "<text x=\"" + Format("%.0f", kLeft) + "\" y=\"22\" font-size=\"15\">" + Escape(title) +
         "</text>\n";
  for (int tick = 0; tick <= 10; tick += 2) {
    const double ty = y(tick / 10.0);
    svg += Format("<line x1=\"%.0f\" y1=\"%.1f\" x2=\"%.0f\" y2=\"%.1f\" stroke=\"#ccc\"/>\n",
                  kLeft, ty, width - kRight, ty);
    svg += Format("<text x=\"%.0f\" y=\"%.1f\" text-anchor=\"end\">%.0f%%</text>\n", kLeft - 6,
                  ty + 4, tick * 10.0);
  }
  svg += Format(
      "<text x=\"16\" y=\"%.0f\" transform=\"rotate(-90 16 %.0f)\" text-anchor=\"middle\">win "
      "rate, bars: share of plays by stars</text>\n",
      kTop + kHeight / 2, kTop + kHeight / 2);
  std::string line;
  for (size_t i = 0; i < levels.size(); ++i) {
    const LevelSummary& s = levels[i];
    const double cx = kLeft + step * (static_cast<double>(i) + 0.5);
    // Three stars at the bottom: the coloured part of a bar ends at the win rate.
    double from = 0;
    for (int stars = 3; stars >= 0; --stars) {
      // With 20 of 100 plays at three stars the share is 0.2, and the bar runs from y 296 down 64
      // units to 360. A level without plays gets bars of height zero.
      const double share = s.plays > 0 ? static_cast<double>(s.stars[stars]) / s.plays : 0;
      svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" ", cx - step * 0.35,
                    y(from + share), step * 0.7, kHeight * share);
      svg += std::string("fill=\"") + kStarColour[stars] + "\"/>\n";
      from += share;
    }
    svg += Format(
        "<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#1f4e9c\" "
        "stroke-width=\"2\"/>\n",
        cx, y(s.winLow), cx, y(s.winHigh));
    svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"4\" fill=\"#1f4e9c\"/>\n", cx, y(s.winRate));
    if (i > 0) line += ' ';
    line += Format("%.1f,%.1f", cx, y(s.winRate));
    svg += Format("<text x=\"%.1f\" y=\"%.0f\" text-anchor=\"middle\">%.0f</text>\n", cx,
                  kTop + kHeight + 16, s.level);
  }
  svg += "<polyline points=\"" + line +
         "\" fill=\"none\" stroke=\"#1f4e9c\" stroke-opacity=\"0.5\"/>\n";
  svg += Format("<text x=\"%.0f\" y=\"%.0f\" text-anchor=\"middle\">level</text>\n",
                (kLeft + width - kRight) / 2, kTop + kHeight + 34);
  // The star entries start at 60, 140, 220 and 300; lx ends at 380, where the win-rate entry goes.
  double lx = kLeft;
  const char* const names[] = {"no star", "1 star", "2 stars", "3 stars"};
  for (int stars = 0; stars <= 3; ++stars, lx += 80) {
    svg += Format("<rect x=\"%.0f\" y=\"%.0f\" width=\"12\" height=\"12\" ", lx, height - 18);
    svg += std::string("fill=\"") + kStarColour[stars] + "\"/>";
    svg += Format("<text x=\"%.0f\" y=\"%.0f\">", lx + 16, height - 8) + names[stars] + "</text>\n";
  }
  svg += Format("<circle cx=\"%.0f\" cy=\"%.0f\" r=\"4\" fill=\"#1f4e9c\"/>", lx + 6, height - 12);
  svg +=
      Format("<text x=\"%.0f\" y=\"%.0f\">win rate, 95%% interval</text>\n", lx + 16, height - 8);
  svg += "</svg>\n";
  return svg;
}
