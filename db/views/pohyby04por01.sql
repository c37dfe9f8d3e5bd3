SET NAMES utf8mb4;

-- Report of changes, main lines: every candidate movement with its own data, at the even
-- Poradie of its rank (pohyby03por01.PoradieKandidata, given in report order as it was filled).
CREATE OR REPLACE VIEW pohyby04por01 AS
SELECT c.id_pohybu, c.Farma_id, c.vlastnik_id, c.REG_CISLO, c.STAT, c.REG_CISLO_ZV, c.UDALOST, c.TypUdalosti,
       c.PreHlasenie, c.EU, c.DATUM_UD, c.STAT_MATKA, c.REG_CISLO_MATKA, c.STAT_OTEC, c.REG_CISLO_OTEC,
       c.PLEMENO_1, c.PLEMENO_2, c.PLEMENO_3, c.PLEMENO_4, c.KRV, c.DRUHPROD AS DruhProd,
       2 * c.PoradieKandidata AS Poradie
FROM pohyby03por01 c;
