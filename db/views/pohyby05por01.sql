SET NAMES utf8mb4;

-- Report of changes, second lines: a movement of an animal with a former ear tag is followed
-- by a line of that tag (the R2_* values in the main columns) at Poradie main + 1. Such a
-- line reports no event of its own: its code is two blanks.
CREATE OR REPLACE VIEW pohyby05por01 AS
SELECT c.id_pohybu, c.Farma_id, c.vlastnik_id, c.REG_CISLO, c.R2_STAT AS STAT, c.R2_REG_CISLO_ZV AS REG_CISLO_ZV,
       '  ' AS UDALOST, c.TypUdalosti, c.PreHlasenie, c.EU, c.R2_DATUM_UD AS DATUM_UD,
       c.R2_STAT_MATKA AS STAT_MATKA, c.R2_REG_CISLO_MATKA AS REG_CISLO_MATKA,
       c.R2_STAT_OTEC AS STAT_OTEC, c.R2_REG_CISLO_OTEC AS REG_CISLO_OTEC,
       c.R2_PLEMENO_1 AS PLEMENO_1, c.R2_PLEMENO_2 AS PLEMENO_2, c.R2_PLEMENO_3 AS PLEMENO_3,
       c.R2_PLEMENO_4 AS PLEMENO_4, c.R2_KRV AS KRV, c.R2_DRUHPROD AS DruhProd, 2 * c.PoradieKandidata + 1 AS Poradie
FROM pohyby03por01 c
WHERE c.R2_REG_CISLO_ZV IS NOT NULL;
