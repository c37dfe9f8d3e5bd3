SET NAMES utf8mb4;

-- Lines per sheet of the printed forms of the central register: the report of changes and
-- the relocation document number their lines by sheet (LIST) and line on the sheet
-- (CISLO_RIADKU) as the forms do. One row; the numbering views read it.
CREATE OR REPLACE VIEW formularecehz AS
SELECT 20 AS RiadkovHlasenia,
       20 AS RiadkovPremiestnenia;
