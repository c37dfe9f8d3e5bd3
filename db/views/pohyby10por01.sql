SET NAMES utf8mb4;

-- Relocation document as it is sent: the rows of pohyby09por01 in the order the movements
-- were entered, numbered into riadok (1..n), the sheet (list) of
-- formularecehz.RiadkovPremiestnenia lines and the line on the sheet (cislo_riadku). With
-- every row come the header values: datum, today as "dd. mm. yyyy" (day, month and year at
-- characters 1-3, 5-7 and 9-12), and kod, the running number of this document among the
-- farm's relocation documents of the same relocation day (one more than those in presun).
CREATE OR REPLACE VIEW pohyby10por01 AS
SELECT n.id_pohybu, n.Farma_id, n.vlastnik_id,
       DATE_FORMAT(CURDATE(), '%d. %m. %Y') AS DATUM,
       1 + (SELECT COUNT(DISTINCT s.KOD) FROM presun s
            WHERE s.Farma_id = n.Farma_id AND s.DATUM_UD = n.DATUM_UD) AS KOD,
       n.ZDROJ_REG_CISLO, n.CIEL_REG_CISLO, n.CielVlastnik, n.OBCH_REG_CISLO, n.RUSENIE,
       n.riadok AS RIADOK,
       (n.riadok - 1) DIV l.RiadkovPremiestnenia + 1 AS LIST,
       (n.riadok - 1) MOD l.RiadkovPremiestnenia + 1 AS CISLO_RIADKU,
       n.STAT, n.REG_CISLO_ZV, n.DATUM_UD, n.UDALOST,
       n.PrepRegCis, n.PrepMeno, n.PrepEvCisVoz, n.TypUdalosti, n.PreHlasenie, n.EU, n.DATUH
FROM (SELECT o.*, ROW_NUMBER() OVER (ORDER BY o.id_pohybu) AS riadok FROM pohyby09por01 o) n
CROSS JOIN formularecehz l
ORDER BY n.riadok;
