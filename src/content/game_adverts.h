#pragma once

class AdmobManager;
class Scene;

// The advert manager with the game's advert settings: its application id, its
// interstitial unit and, in debug builds, the service's test unit.
AdmobManager* BuildAdverts(Scene& scene);

// Makes the game's own house advert the advertising service: a full-screen
// overlay "HouseAdvert" on a canvas above every page, closed by its button
// "HouseAdvertClose". Each advert is ready 20 s of real time after it was asked for.
void InstallHouseAdverts(Scene& scene);
