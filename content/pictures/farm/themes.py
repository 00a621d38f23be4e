"""The five farms: their colours, and which fences and plants belong to each."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Theme:
    number: int
    ground: str
    pasture: str
    overgrown: str
    lane: str
    bank: str
    water: str
    timber: str
    stone: str
    leaves: tuple
    blooms: tuple

    @property
    def folder(self):
        return f"Farm/Theme_{self.number:02}"


MEADOW = Theme(1, ground="#86C955", pasture="#B1E06B", overgrown="#6E9F4A", lane="#EBCD92", bank="#F5E2AC",
               water="#56C3EC", timber="#FFF3DA", stone="#B9B8B0", leaves=("#4FAE4A", "#6CC24A"),
               blooms=("#FFFFFF", "#FFD84D", "#FF9DB8"))
HIGHLAND = Theme(2, ground="#CDA748", pasture="#C9CC62", overgrown="#9C8340", lane="#B98F6B", bank="#A8A39B",
                 water="#3F9DB5", timber="#9A6238", stone="#A9A7A6", leaves=("#E8702F", "#F2AE33"),
                 blooms=("#B873D6", "#E8584B", "#FFE9B0"))
OASIS = Theme(3, ground="#F3D18A", pasture="#A6D674", overgrown="#D9AE68", lane="#E3A56E", bank="#FCEBC0",
              water="#35CFCB", timber="#C98A4B", stone="#E0A877", leaves=("#3FAE6B", "#6BC46A"),
              blooms=("#FF6F91", "#FFB23C", "#FFFFFF"))
FJORD = Theme(4, ground="#E9F4FB", pasture="#9CCDBB", overgrown="#BFD3E3", lane="#B4C6DC", bank="#D3EEF8",
              water="#3577B8", timber="#A9603F", stone="#8E9DB3", leaves=("#2F8570", "#45A083"),
              blooms=("#FFFFFF", "#8FC7FF", "#F0605A"))
BLOSSOM = Theme(5, ground="#4C6396", pasture="#62A3A5", overgrown="#454F7E", lane="#9A92C2", bank="#B7A9D6",
                water="#2B3678", timber="#DB5560", stone="#9894B8", leaves=("#F7A3C9", "#FBC4DC"),
                blooms=("#FFC9E2", "#FFEFA0", "#B9F3FF"))
THEMES = (MEADOW, HIGHLAND, OASIS, FJORD, BLOSSOM)
